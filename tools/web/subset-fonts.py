#!/usr/bin/env python3
"""Cuts the game's fonts down to the characters it can show, for the browser build.

    subset-fonts.py ASSETS SOURCES OUT_DIR

Keeps every character of the texts, words and other strings under ASSETS/data (all languages),
every character of the game's sources under SOURCES (words built in code, such as numbers), and
the Latin letters and punctuation of the game's languages in full, so downloaded content in them
renders too. Layout features (kerning, ligatures) and hinting stay. Writes OUT_DIR/<name>.ttf for
each ASSETS/fonts/<name>.ttf.

The fonts are Andika (SIL Open Font License 1.1, with the Reserved Font Names "Andika" and "SIL"):
a subset is a modified version, which the licence lets keep neither name, so the subsets are
renamed "Peeklet Rounded"; copyright and licence records stay as they are.
"""
import json
import pathlib
import sys

try:
    from fontTools import subset
    from fontTools.ttLib import TTFont
except ImportError:
    sys.exit("subset-fonts: fontTools is missing (apt-get install fonttools)")

# Basic Latin, Latin-1, Latin Extended-A, general punctuation, the euro sign, the replacement mark
RANGES = [(0x20, 0x7E), (0xA0, 0xFF), (0x100, 0x17F), (0x2010, 0x2027), (0x2030, 0x203A),
          (0x20AC, 0x20AC), (0xFFFD, 0xFFFD)]
NAME = "Peeklet Rounded"


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for v in value.values():
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


def characters(assets, sources):
    chars = set()
    for lo, hi in RANGES:
        chars.update(range(lo, hi + 1))
    for path in sorted((assets / "data").rglob("*.json")):
        for s in strings(json.loads(path.read_text(encoding="utf-8"))):
            chars.update(map(ord, s))
    for pattern in ("*.cpp", "*.h"):
        for path in sorted(sources.rglob(pattern)):
            chars.update(map(ord, path.read_text(encoding="utf-8")))
    # control characters have no glyphs
    return sorted(c for c in chars if c >= 0x20 and not 0x7F <= c < 0xA0)


def rename(font):
    style = font["name"].getDebugName(2) or "Regular"
    for record in font["name"].names:
        if record.nameID == 3:  # unique identifier
            record.string = f"{NAME} {style}: Peeklet subset"
        elif record.nameID in (1, 4, 6, 16, 18, 21):
            new = NAME.replace(" ", "") if record.nameID == 6 else NAME
            record.string = record.toUnicode().replace("Andika", new)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    assets, sources, out = (pathlib.Path(a) for a in sys.argv[1:])
    unicodes = characters(assets, sources)
    out.mkdir(parents=True, exist_ok=True)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.hinting = True
    options.notdef_outline = True
    options.drop_tables += ["Silt"]  # Graphite data: FreeType does not read it
    for source in sorted((assets / "fonts").glob("*.ttf")):
        font = TTFont(source, recalcTimestamp=False)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=unicodes)
        subsetter.subset(font)
        rename(font)
        target = out / source.name
        font.save(target)
        print(f"subset-fonts: {source.name}: {source.stat().st_size} -> {target.stat().st_size} bytes, "
              f"{len(font.getGlyphOrder())} glyphs")


if __name__ == "__main__":
    main()
