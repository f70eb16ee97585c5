#!/usr/bin/env node
'use strict';
// Makes the game's content from tools/art/recipe.json: pictures, level pictures with their object
// placements, the built-in catalogue and pools, the content server's files, sounds and music, and
// one contact sheet per pack. Same recipe and seed, same files.
//
//   node tools/art/generate.js [--seed N] [--only art,audio,contact] [--scratch DIR]
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { Rng } = require('./lib/rng');
const { Icons } = require('./lib/icons');
const { Jobs } = require('./lib/jobs');
const { itemFor, checkItems, withSafeArea, underBarOrHud } = require('./lib/place');
const { buildScene, backdrop, planSpots, spotBoxes, spotWater, W, H } = require('./lib/scenes');
const { zonesOf, inZone, allowedZones } = require('./lib/zones');
const { placeScenery, placeThings, overlapsBox, footInWater, MIN_CONTRAST, SCENERY_BODY } = require('./lib/layout');
const { IconColours, deltaE, toRgb, lookalikeTable } = require('./lib/look');
const ui = require('./lib/ui');
const { planForeground, foregroundSvg, curveOf } = require('./lib/foreground');
const { alphaOf, visibility } = require('./lib/mask');
const { lighten, mix, MOODS } = require('./lib/color');

const ROOT = path.resolve(__dirname, '..', '..');
const args = process.argv.slice(2);
const opt = (name, def) => { const i = args.indexOf(`--${name}`); return i >= 0 ? args[i + 1] : def; };
const recipe = JSON.parse(fs.readFileSync(opt('recipe', path.join(__dirname, 'recipe.json')), 'utf8'));
const seed = Number(opt('seed', recipe.seed));
const only = new Set(opt('only', 'art,audio,contact').split(','));
const SCRATCH = path.resolve(opt('scratch', '/tmp/peeklet-art'));
const ASSETS = path.join(ROOT, 'assets');
const CDN = path.join(ROOT, 'cdn');
const BUCKET = 'peeklet';
const jobs = new Jobs();
const rng = new Rng(seed);
const layer = withSafeArea(recipe.layer);
// The gameplay modes with a card in the level menu, in the order of the game's mode table.
const MODES = [...fs.readFileSync(path.join(ROOT, 'src/content/GameplayModes.h'), 'utf8')
  .matchAll(/^\s*\{"(\w+)",\s*ModeTime::\w+,\s*GameBarType::\w+,\s*(?:true|false),\s*([1-9]\d*)\},/gm)].map((m) => m[1]);
if (!MODES.length) throw new Error('no gameplay mode with a card in src/content/GameplayModes.h');

const mkdir = (d) => fs.mkdirSync(d, { recursive: true });
const writeText = (file, text) => { mkdir(path.dirname(file)); fs.writeFileSync(file, text); };
const writeJson = (file, value) => writeText(file, JSON.stringify(value, null, 2) + '\n');
const pictureName = (objectName) => objectName.toLowerCase().replace(/[^a-z0-9]+/g, '_').replace(/^_|_$/g, '');

// --- scratch: the emoji package and a font configuration that knows the game's font ---------
function prepareScratch() {
  mkdir(SCRATCH);
  const pkg = `${recipe.iconPackage.name}@${recipe.iconPackage.version}`;
  const dir = path.join(SCRATCH, 'node_modules', ...recipe.iconPackage.name.split('/'));
  const have = fs.existsSync(path.join(dir, 'package.json')) &&
    JSON.parse(fs.readFileSync(path.join(dir, 'package.json'), 'utf8')).version === recipe.iconPackage.version;
  if (!have) {
    console.log(`installing ${pkg} into ${SCRATCH}`);
    execFileSync('npm', ['install', '--prefix', SCRATCH, '--no-save', '--no-audit', '--no-fund', pkg], { stdio: 'inherit' });
  }
  const fontsConf = path.join(SCRATCH, 'fonts.conf');
  writeText(fontsConf, `<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>` +
    `<dir>${path.join(ASSETS, 'fonts')}</dir><cachedir>${path.join(SCRATCH, 'fontcache')}</cachedir></fontconfig>\n`);
  process.env.FONTCONFIG_FILE = fontsConf;
  return new Icons(dir);
}

// --- rendering --------------------------------------------------------------------------------
async function renderPng(svgText, out, w, h) {
  const svgFile = path.join(SCRATCH, 'svg', path.relative(ROOT, out).replace(/[\\/]/g, '__') + '.svg');
  writeText(svgFile, svgText);
  mkdir(path.dirname(out));
  await jobs.run('rsvg-convert', ['-w', String(w), '-h', String(h), '-o', out, svgFile]);
}
async function renderJpg(svgText, out, w, h, quality = 80) {
  const png = path.join(SCRATCH, 'png', path.relative(ROOT, out).replace(/[\\/]/g, '__') + '.png');
  mkdir(path.dirname(png));
  await renderPng(svgText, png, w, h);
  mkdir(path.dirname(out));
  await jobs.run('convert', [png, '-background', '#ffffff', '-flatten', '-strip', '-interlace', 'none', '-sampling-factor', '4:2:0', '-quality', String(quality), out]);
  return png;
}

// --- hidden objects ---------------------------------------------------------------------------
function objectTable(icons) {
  const table = {};
  for (const [name, value] of Object.entries(recipe.objects)) {
    const list = Array.isArray(value) ? value : [value];
    for (const icon of list) if (!icons.has(icon)) throw new Error(`object ${name}: no emoji ${icon}`);
    const base = pictureName(name);
    table[name] = { name, pictures: list.map((icon, i) => ({ img: i ? `${base}_${i + 1}` : base, icon })) };
  }
  return table;
}

// An object's picture: the emoji without a sticker edge, with a soft shadow under things that
// stand on something (not under those that only fly or swim).
function objectSvg(icons, icon, stands) {
  const { contactShadow, SHADOW_DEFS } = require('./lib/foreground');
  return ui.svg(256, 256, (stands ? contactShadow(128, 244, 228) : '') + icons.place(icon, 128, 128, 228, 0), SHADOW_DEFS);
}
// Things that may stand in a pond.
const swims = (name) => (recipe.objectZones[name] || []).includes('water');
const floats = (name) => (recipe.objectZones[name] || ['ground']).every((z) => z === 'sky' || z === 'water');
const flies = (name) => (recipe.objectZones[name] || []).includes('sky');

// --- levels -----------------------------------------------------------------------------------
function validIcons(icons, list, where) {
  return list.filter((n) => {
    if (icons.has(n)) return true;
    console.warn(`warning: ${where}: no emoji ${n}, skipped`);
    return false;
  });
}

const uprightSet = new Set(recipe.upright);
// Size range of a thing from the world-size table: big things (furniture, vehicles, trees) at the
// top of the range, small ones (a leaf, a coin, a bee) at the bottom, the rest in between.
const sizeClass = {};
for (const [cls, list] of Object.entries(recipe.worldSize)) for (const n of list) sizeClass[n] = cls;
function worldSize(nameOrIcon, range) {
  const [lo, hi] = range, third = (hi - lo) / 3;
  switch (sizeClass[nameOrIcon]) {
    case 'small': return [lo, lo + third];
    case 'large': return [hi - third, hi];
    default: return [lo + third * 0.5, hi - third * 0.5];
  }
}
const turnOf = (name, icon) => (uprightSet.has(name) || uprightSet.has(icon) ? layer.uprightRotation : layer.maxRotation);
const iconZones = (objects) => {
  const byIcon = {};
  for (const o of Object.values(objects)) for (const p of o.pictures) byIcon[p.icon] = byIcon[p.icon] || recipe.objectZones[o.name];
  return (icon) => recipe.decorZones[icon] || byIcon[icon];
};

// Lays out one picture: scenery, the hidden objects' slots (objects picked in `order`, each in its
// zones) and the decoys from `decoyList` in theirs.
function layoutPicture(r, { theme, variant, order, objects, slotCount, decoyList, decoyCount, taken = [], obstacles = [], lookalikes, colours, forcedDecor = [], decoyBounds = null, water = [] }) {
  const zones = zonesOf(theme, H);
  const horizonY = Math.round(H * theme.horizon);
  // Scenery stands where the ground begins: on the horizon, or on the beach below the sea.
  const standY = (theme.features || []).includes('sea') ? horizonY + 200 : horizonY;
  const scenery = placeScenery(r.fork('scenery'), { icons: theme.scenery, horizonY: standY, W, H, count: r.int(2, 4), avoid: obstacles, grounded: new Set(recipe.buildings),
    sizeOf: (icon) => worldSize(icon, layer.scenerySize) });
  // Drawn buildings are kept clear like anything placed.
  taken = taken.concat(obstacles);
  const colourOf = (icon) => colours.of(icon);
  const under = (px, py) => toRgb(backdrop(theme, variant, px, py));
  const common = { zones, sizeRange: layer.objectSize, maxTurn: layer.maxRotation, gap: layer.gap, scenery, backdrop: under, colourOf, wet: water };
  const sceneryIcons = new Set(scenery.map((s) => s.icon));
  let slots = [];
  if (slotCount) {
    const queue = order.slice();
    slots = placeThings(r.fork('slots'), {
      ...common, count: slotCount, bounds: layer.safe, taken,
      next: (placed) => {
        while (queue.length) {
          const name = queue.shift();
          const near = lookalikes(name);
          // Nothing in the picture may pass for another hidden object, for scenery or for the
          // decor the level's title promises.
          if ([...near].some((i) => sceneryIcons.has(i) || forcedDecor.includes(i))) continue;
          if (placed.some((p) => [...lookalikes(p.name)].some((i) => near.has(i)))) continue;
          const z = allowedZones(theme, zones, recipe.objectZones[name]);
          if (!z.length) continue;
          return { name, icons: objects[name].pictures.map((p) => p.icon), zones: z, sizeRange: worldSize(name, layer.objectSize), swims: swims(name) };
        }
        return null;
      },
    });
  }
  const hidden = slots.map((s) => s.name);
  const excluded = new Set(hidden.flatMap((n) => [...lookalikes(n)]));
  const zonesOfIcon = iconZones(objects);
  // A decoy with no zone in this picture (a fish on a farm) is left out rather than put anywhere.
  const hasZone = (icon) => allowedZones(theme, zones, zonesOfIcon(icon)).length > 0;
  const list = decoyList.filter((i) => !excluded.has(i) && hasZone(i));
  const dr = r.fork('decoys');
  const forced = forcedDecor.filter((i) => !excluded.has(i) && hasZone(i));
  const decoySize = (icon) => worldSize(icon, layer.decoySize);
  // A crowded picture gets more passes, each with smaller decoys that may overlap a little more,
  // until the area holds its share.
  const want = dr.int(decoyCount[0], decoyCount[1]);
  const decoys = [];
  for (let pass = 0; pass < 8 && list.length && decoys.length < want; pass++) {
    const k = 1 - 0.08 * pass;
    decoys.push(...placeThings(dr, {
      ...common, count: want - decoys.length,
      // Where the targets go, spread like them, so the search is everywhere.
      bounds: decoyBounds || layer.safe,
      taken, near: slots.concat(decoys), nearOverlap: 0.45 + 0.05 * pass, tries: 300, overlap: 0.5 + 0.05 * pass,
      next: (placed) => {
        const icon = forced.length ? forced.shift() : (() => {
          // No picture more than twice (three times from a short list), so the decoys stay varied.
          const most = list.length >= 16 ? 2 : 3;
          const fresh = list.filter((i) => decoys.concat(placed).filter((d) => d.icon === i).length < most);
          return fresh.length ? dr.pick(fresh) : null;
        })();
        if (!icon) return null;
        const [lo, hi] = decoySize(icon);
        return { icon, icons: [icon], zones: allowedZones(theme, zones, zonesOfIcon(icon)), rot: dr.range(-turnOf(null, icon), turnOf(null, icon)),
          sizeRange: [Math.round(lo * k), Math.round(hi * k)], beforeScenery: true, swims: (zonesOfIcon(icon) || []).includes('water'),
          flies: (zonesOfIcon(icon) || []).includes('sky') };
      },
    }));
  }
  return { zones, scenery, slots, decoys, hidden, excluded };
}

// Gives each name a slot that suits it (the most constrained first).
function assignSlots(m, names, slots, fitsAt) {
  const fits = (n, i) => slots[i].name === n || fitsAt(n, slots[i]);
  for (let attempt = 0; attempt < 40; attempt++) {
    const free = new Set(m.shuffle(slots.map((_, i) => i)));
    const order = m.shuffle(names.map((n, k) => k)).sort((a, b) =>
      slots.filter((_, i) => fits(names[a], i)).length - slots.filter((_, i) => fits(names[b], i)).length);
    const out = new Array(names.length);
    let ok = true;
    for (const k of order) {
      const i = [...free].find((j) => fits(names[k], j));
      if (i === undefined) { ok = false; break; }
      free.delete(i);
      out[k] = slots[i];
    }
    if (ok) return out;
  }
  return null;
}

// Plans one level picture: slots, the objects that may hide there, the decoys, and the items of
// each gameplay mode.
// A level's own look: the time of day its title names (sunset, night) and the feature it promises.
function levelLook(theme, bgName, variant) {
  const look = { ...theme, features: (theme.features || []).slice() };
  const time = recipe.levelTimes[bgName];
  if (time) {
    const t = recipe.times[time];
    if (!t) throw new Error(`${bgName}: no time of day ${time}`);
    if (look.sky && t.sky) look.sky = t.sky;
    if (look.wall && t.wall) look.wall = look.wall.map((c) => mix(c, t.wall[0], t.wall[1]));
    for (const k of ['ground', 'floor']) if (look[k] && t.ground) look[k] = look[k].map((c) => mix(c, t.ground[0], t.ground[1]));
    // `behind` comes first (behind the hills), `with` last (in front of them).
    look.features = (t.behind || []).concat(look.features.filter((f) => !(t.without || []).includes(f)), t.with || []);
    look.time = time;
    variant = 0;
  }
  if (recipe.levelScenery[bgName]) look.scenery = recipe.levelScenery[bgName];
  // A level's features replace one of its theme's (a list replaces it with several), or come in
  // after the first.
  for (const [from, to] of Object.entries(recipe.levelFeatures[bgName] || {})) {
    const i = look.features.indexOf(from), list = [].concat(to);
    if (i >= 0) look.features.splice(i, 1, ...list); else look.features.splice(1, 0, ...list);
  }
  return { look, variant };
}

function planLevel(icons, objects, themeName, bgName, levelIndex, modes, ctx) {
  if (!recipe.themes[themeName]) throw new Error(`no theme ${themeName}`);
  const { look: theme, variant } = levelLook(recipe.themes[themeName], bgName, levelIndex);
  const r = rng.fork(bgName);
  for (const n of theme.objects) if (!objects[n]) throw new Error(`theme ${themeName}: no object ${n}`);
  const decoyList = validIcons(icons, theme.decor, `theme ${themeName} decor`)
    .concat(theme.objects.map((n) => objects[n].pictures[0].icon));
  const zones = zonesOf(theme, H);
  const zonesOfName = (n) => allowedZones(theme, zones, recipe.objectZones[n]);
  // An object may take another object's slot in one of its own zones, on a backdrop it shows on.
  const fitsSize = (n, slot) => { const [lo, hi] = worldSize(n, layer.objectSize); return slot.size >= lo - 6 && slot.size <= hi + 6; };
  const fitsAt = (n, slot) => zonesOfName(n).includes(slot.zone) && fitsSize(n, slot) && (!slot.wet || swims(n)) &&
    objects[n].pictures.every((p) => deltaE(ctx.colours.of(p.icon), toRgb(backdrop(theme, variant, slot.px, slot.py))) >= MIN_CONTRAST);
  // A layout counts when every gameplay mode finds its objects slots that suit them.
  const modeItems = (pic) => {
    const items = {};
    for (const mode of modes) {
      const m = r.fork(mode);
      const spec = recipe.gameplays[mode];
      let picked = null;
      for (let attempt = 0; attempt < 40 && !picked; attempt++) {
        let names;
        if (mode === 'collector') {
          const roomy = pic.hidden.filter((n) => pic.slots.filter((sl) => sl.name === n || fitsAt(n, sl)).length >= spec.each);
          const kinds = m.shuffle(roomy).slice(0, Math.min(m.int(spec.kinds[0], spec.kinds[1]), Math.floor(pic.slots.length / spec.each)));
          if (kinds.length < spec.kinds[0]) return null;
          names = kinds.flatMap((k) => Array(spec.each).fill(k));
        } else {
          names = m.shuffle(pic.hidden).slice(0, Math.min(pic.slots.length, m.int(spec.count[0], spec.count[1])));
        }
        const at = assignSlots(m, names, pic.slots, fitsAt);
        if (at) picked = { names, at };
      }
      if (!picked) return null;
      const imgOf = {};
      items[mode] = picked.names.map((name, i) => {
        imgOf[name] = imgOf[name] || m.pick(objects[name].pictures).img;
        const turn = turnOf(name);
        return itemFor(picked.at[i], layer, name, imgOf[name], m.range(-turn, turn));
      });
      const problems = checkItems(items[mode], layer);
      if (problems.length) throw new Error(`${bgName}/${mode}: ${problems.join('; ')}`);
    }
    return items;
  };
  const spots = planSpots(r.fork('spots'), theme);
  let pic = null, items = null;
  for (let attempt = 0; attempt < 40 && !items; attempt++) {
    const a = r.fork(`layout${attempt}`);
    pic = layoutPicture(a, {
      theme, variant, order: a.shuffle(theme.objects), objects, slotCount: a.int(layer.slots[0], layer.slots[1]), obstacles: spotBoxes(spots), water: wetOf(theme, spots),
      decoyList, decoyCount: decoysOf(levelIndex), lookalikes: ctx.lookalikes, colours: ctx.colours,
      forcedDecor: (recipe.levelDecor || {})[bgName] || [],
    });
    if (pic.slots.length >= layer.slots[0]) items = modeItems(pic);
    if (process.env.ART_DEBUG) console.log(bgName, attempt, pic.slots.length, Boolean(items));
  }
  if (!items) throw new Error(`${bgName}: no layout gives every gameplay mode its objects in their zones`);
  const svg = buildScene({ rng: r.fork('scene'), icons, theme, themeName, variant, scenery: pic.scenery, decoys: pic.decoys, hidden: new Set(pic.hidden), spots });
  return { bgName, themeName, theme, variant, svg, items, decoys: pic.decoys, scenery: pic.scenery, buildings: spotBoxes(spots), water: wetOf(theme, spots), zones: pic.zones, zonesOfName,
    slots: pic.slots, levelIndex, fgSeed: r.fork('foreground').s };
}

// Water nothing but water things stands in: the ponds, and the sea band of a beach down to its foam.
function wetOf(theme, spots) {
  const h = Math.round(H * theme.horizon);
  return spotWater(spots).concat((theme.features || []).includes('sea') ? [{ y0: h - 10, y1: h + 175 }] : []);
}
// The HUD's corner buttons over a 1920 x 1080 picture (at 16:9, the widest crop of the picture):
// nothing drawn may reach under them.
const HUD_CORNERS = [{ x0: 0, x1: 420, y0: 0, y1: 130 }, { x0: 1500, x1: W, y0: 0, y1: 130 }];
const underCorners = (px, py, rx, ry) => HUD_CORNERS.some((c) => px + rx > c.x0 && px - rx < c.x1 && py + ry > c.y0 && py - ry < c.y1);
// Whether a thing stands with its foot in the sky: outdoors, above the horizon.
const footInSky = (theme, py, size) => theme.style === 'outdoor' && py + 0.42 * size < Math.round(H * theme.horizon);

// Decoys where the targets go: the fewest on a pack's first level, more on each later one.
const decoysOf = (levelIndex) => {
  const k = Math.min(levelIndex, 4), [lo, hi] = layer.decoys;
  return [lo + 2 * k, Math.min(hi, lo + 2 + 2 * k)];
};

// --- foregrounds -------------------------------------------------------------------------------
const fgFile = (p) => path.join(p.server ? path.join(CDN, BUCKET, 'backgrounds') : path.join(ASSETS, 'sprites/backgrounds'), `${p.bgName}_fg.png`);
const objectAlpha = {};
const alphaOfObject = (img) => (objectAlpha[img] = objectAlpha[img] || alphaOf(path.join(ASSETS, 'sprites/objects', `${img}.png`)));
const bandOf = (p) => curveOf(p.levelIndex).minVisible;
// How much of every object of every gameplay mode shows through the rendered foreground.
function measure(p) {
  const fg = alphaOf(fgFile(p));
  p.seen = {};
  for (const [mode, items] of Object.entries(p.items)) p.seen[mode] = items.map((it) => visibility(alphaOfObject(it.img), fg, it, W, H));
}
// Plans, draws and measures each level's foreground; a slot whose object shows less than the
// level allows (or whose upper half is touched) gets a shallower piece, until every object fits.
async function foregrounds(builtInPlans, serverPlans) {
  for (const p of serverPlans) p.server = true;
  await Promise.all(builtInPlans.concat(serverPlans).map(async (p) => {
    const depthScale = {}, guard = {};
    for (let round = 0; ; round++) {
      p.fg = planForeground(new Rng(p.fgSeed), { ...p, depthScale, guard });
      await renderPng(foregroundSvg(new Rng(p.fgSeed).fork('draw'), p.fg), fgFile(p), W, H);
      measure(p);
      const failing = new Set();
      for (const [mode, items] of Object.entries(p.items)) {
        items.forEach((it, k) => {
          const v = p.seen[mode][k];
          if (v.visible >= bandOf(p) && v.upperCovered <= MAX_UPPER_COVER) return;
          const px = it.x + W / 2, py = H / 2 - it.y;
          failing.add(p.slots.findIndex((sl) => sl.px === px && sl.py === py));
        });
      }
      if (!failing.size) return;
      if (round === 5) throw new Error(`${p.bgName}: the foreground still hides too much after ${round} rounds`);
      for (const i of failing) {
        depthScale[i] = (depthScale[i] ?? 1) * 0.6;
        guard[i] = (guard[i] ?? 0) + 0.08;  // and the pieces round it keep further off
      }
    }
  }));
}
const MAX_UPPER_COVER = 0.05;

// What a child would notice on a level, counted from the finished placements: objects outside
// their zones, object/decoy look-alikes, objects on a backdrop of their own colour, objects on
// scenery, and the objects' sizes.
function levelReport(plan, objects, ctx) {
  const rows = [];
  for (const [mode, items] of Object.entries(plan.items)) {
    let outside = 0, alike = 0, low = 0, covered = 0, under = 0;
    const decoysUnder = plan.decoys.filter((d) => underBarOrHud(layer, d.px, d.py, d.size, d.rot)).length;
    for (const it of items) {
      const px = it.x + layer.width / 2, py = layer.height / 2 - it.y;
      if (underBarOrHud(layer, px, py, it.w, it.r)) under++;
      if (!plan.zonesOfName(it.name).some((z) => inZone(plan.zones[z], py, it.w))) outside++;
      const near = ctx.lookalikes(it.name);
      alike += plan.decoys.filter((d) => near.has(d.icon)).length;
      if (objects[it.name].pictures.some((p) => deltaE(ctx.colours.of(p.icon), toRgb(backdrop(plan.theme, plan.variant, px, py))) < MIN_CONTRAST)) low++;
      if (plan.scenery.some((s) => Math.hypot(s.px - px, s.py - py) < s.size * SCENERY_BODY + it.w / 2) ||
        plan.buildings.some((b) => overlapsBox(b, px, py, it.w / 2))) covered++;
    }
    const sizes = items.map((it) => it.w);
    const { safe } = layer;
    const decoysInArea = plan.decoys.filter((d) => d.px >= safe.left && d.px <= safe.right && d.py >= safe.top && d.py <= safe.bottom).length;
    // Buildings stand on the ground: their foot below the horizon (the beach below the sea).
    const groundY = Math.round(H * plan.theme.horizon) + ((plan.theme.features || []).includes('sea') ? 200 : 0);
    const buildingsOff = plan.scenery.filter((sc) => recipe.buildings.includes(sc.icon) && sc.py + sc.size * 0.46 < groundY + 10).length;
    const cornered = plan.scenery.filter((sc) => underCorners(sc.px, sc.py, sc.size * 0.45, sc.size * 0.45)).length +
      plan.buildings.filter((b) => underCorners(b.px, b.py, b.rx, b.ry)).length;
    const fgUnder = (plan.fg ? plan.fg.pieces : []).filter((pc) => pc.top < layer.hud || pc.base > H - layer.bar).length;
    const inWater = items.filter((it) => !swims(it.name) && footInWater(plan.water, it.x + W / 2, H / 2 - it.y, it.w)).length +
      plan.decoys.filter((d) => !d.swims && footInWater(plan.water, d.px, d.py, d.size)).length;
    const inSky = items.filter((it) => !flies(it.name) && footInSky(plan.theme, H / 2 - it.y, it.w)).length +
      plan.decoys.filter((d) => !d.flies && footInSky(plan.theme, d.py, d.size)).length;
    const seen = (plan.seen && plan.seen[mode]) || [];
    const round3 = (v) => Math.round(v * 1000) / 1000;
    rows.push({ level: plan.bgName, title: plan.title, place: placeOf(plan), drawn: drawnOf(plan), mode, count: items.length, outside, alike, low, covered, under, decoysUnder, min: Math.min(...sizes), max: Math.max(...sizes),
      decoys: plan.decoys.length, decoysInArea, buildingsOff, cornered, fgUnder, inWater, inSky, band: bandOf(plan),
      visible: seen.map((v, k) => ({ name: items[k].name, visible: round3(v.visible), upperCovered: round3(v.upperCovered) })) });
  }
  return rows;
}

const levelModel = (name, bg, fg, items) => ({ name, bg, fg, items });

function packModel(pack, plans, { bgSuffix = '' } = {}) {
  return {
    id: pack.id,
    name: pack.name,
    thumbnail: `thumb_${pack.id}`,
    category: 'traditional',
    games: [{
      mode: 'normal',
      gamePlays: MODES.map((mode) => ({
        mode,
        levels: plans.map((p) => levelModel(p.bgName, p.bgName + bgSuffix, `${p.bgName}_fg` + (bgSuffix ? '.png' : ''), p.items[mode])),
      })),
    }],
    priority: pack.priority,
  };
}

// What a level's picture shows, by name: its time of day, drawn features, scenery and decoys.
const drawnOf = (plan) => [...new Set([plan.theme.time || 'day', ...(plan.theme.features || []), ...plan.scenery.map((s) => s.icon),
  ...plan.decoys.map((d) => d.icon)])].sort();

// A level's backdrop: its time of day (or the tint of its place in the pack), drawn features and
// scenery, which the other levels of its pack do not share.
const placeOf = (plan) => [plan.theme.time || `tint ${plan.variant % MOODS.length}`, (plan.theme.features || []).join(' '),
  plan.scenery.map((s) => s.icon).join(' ')].join(' / ');

function writeReport(rows) {
  const lines = ['# Level report', '', 'Written by `node tools/art/generate.js`: per level and gameplay mode, the hidden objects, those',
    'outside their zones, object/decoy look-alike pairs, objects on a backdrop within a colour difference',
    `of ${MIN_CONTRAST} (CIE76), objects on scenery, objects and decoys reaching under the HUD strip (top`,
    `${layer.hud} units) or the bar (bottom ${layer.bar} units), the object sizes in layer units and the decoys.`, '',
    'Then the decoys inside the area where targets go, buildings standing off the ground, scenery and drawn',
    'buildings reaching under the HUD\'s corner buttons, objects and decoys',
    'standing in water (a pond, the sea) that are no water things or in the sky that do not fly, foreground',
    'pieces under the HUD strip or the bar, and each object\'s visible share through the foreground (measured',
    'from the rendered pictures: least, and the least the level allows). `levels.json` has every object\'s share.', '',
    '| level | mode | objects | outside zones | look-alikes | low contrast | on scenery | under bar/HUD | decoys under bar/HUD | sizes | decoys in area | buildings off ground | under corner buttons | in water | in the sky | foreground under bar/HUD | least visible | allowed |',
    '|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|',
    ...rows.map((r) => `| ${r.level} | ${r.mode} | ${r.count} | ${r.outside} | ${r.alike} | ${r.low} | ${r.covered} | ${r.under} | ${r.decoysUnder} | ${r.min}–${r.max} | ${r.decoysInArea} | ${r.buildingsOff} | ${r.cornered} | ${r.inWater} | ${r.inSky} | ${r.fgUnder} | ${leastVisible(r)} | ${r.band} |`), ''];
  writeText(path.join(__dirname, 'contact', 'report.md'), lines.join('\n'));
  writeJson(path.join(__dirname, 'contact', 'levels.json'), rows.map((r) => ({ level: r.level, title: r.title, place: r.place, drawn: r.drawn, mode: r.mode, objects: r.count, decoysInArea: r.decoysInArea,
    lookalikes: r.alike, under: r.under, decoysUnder: r.decoysUnder, buildingsOff: r.buildingsOff, underCorners: r.cornered, inWater: r.inWater, inSky: r.inSky, foregroundUnder: r.fgUnder, allowedVisible: r.band, visible: r.visible })));
  const sum = (k) => rows.reduce((a, r) => a + r[k], 0);
  const least = Math.min(...rows.map((r) => leastVisible(r)));
  console.log(`levels: ${rows.length} level-modes; outside zones ${sum('outside')}, look-alikes ${sum('alike')}, low contrast ${sum('low')}, ` +
    `on scenery ${sum('covered')}, under bar/HUD ${sum('under')} (decoys ${sum('decoysUnder')}); sizes ${Math.min(...rows.map((r) => r.min))}–${Math.max(...rows.map((r) => r.max))}; ` +
    `objects ${Math.min(...rows.map((r) => r.count))}–${Math.max(...rows.map((r) => r.count))}, decoys in the target area ${Math.min(...rows.map((r) => r.decoysInArea))}–${Math.max(...rows.map((r) => r.decoysInArea))}; ` +
    `buildings off the ground ${sum('buildingsOff')}, scenery under the corner buttons ${sum('cornered')}, standing in water ${sum('inWater')}, standing in the sky ${sum('inSky')}, foreground under bar/HUD ${sum('fgUnder')}; least visible share ${least}`);
}
function leastVisible(r) {
  return r.visible.length ? Math.min(...r.visible.map((v) => v.visible)) : 1;
}

// --- main -------------------------------------------------------------------------------------
async function main() {
  const icons = prepareScratch();
  const objects = objectTable(icons);
  const ctx = { lookalikes: lookalikeTable(objects, recipe.lookalikes), colours: new IconColours(icons, SCRATCH, recipe.iconPackage.version) };
  const work = [];
  const banners = [];

  // Level plans: built-in packs, the bonus pack, the server's new pack and extra levels.
  const builtIn = recipe.packs.map((pack) => ({
    pack,
    plans: pack.levels.map((title, i) => ({ ...planLevel(icons, objects, pack.theme, `${pack.id}_${i + 1}`, i, MODES, ctx), title })),
  }));
  const bonusPlans = recipe.bonus.levels.map((lv, i) => ({ ...planLevel(icons, objects, lv.theme, `bonus_${i + 1}`, i, ['bonus'], ctx), title: lv.title }));
  const np = recipe.cdn.newPack;
  const newPlans = np.levels.map((title, i) => ({ ...planLevel(icons, objects, np.theme, `${np.id}_${i + 1}`, i, MODES, ctx), title }));
  const more = recipe.cdn.moreLevels;
  const morePack = builtIn.find((b) => b.pack.id === more.pack);
  const morePlans = more.levels.map((title, i) => {
    const n = morePack.plans.length + i;
    return { ...planLevel(icons, objects, morePack.pack.theme, `${more.pack}_${n + 1}`, n, MODES, ctx), title };
  });

  const allPlans = builtIn.flatMap((b) => b.plans).concat(bonusPlans, newPlans, morePlans);
  ctx.colours.save();

  if (only.has('art')) {
    // Hidden-object pictures and their pool.
    for (const o of Object.values(objects)) {
      for (const p of o.pictures) work.push(renderPng(objectSvg(icons, p.icon, !floats(o.name)), path.join(ASSETS, 'sprites/objects', `${p.img}.png`), 256, 256));
    }
    writeJson(path.join(ASSETS, 'data/pools/hiddenobjects.json'), {
      filePaths: [{ fullPath: 'assets/sprites/objects', resourcePath: 'sprites/objects' }],
      sprites: Object.values(objects).map((o) => ({ name: o.name, sprites: o.pictures.map((p) => p.img) })),
    });

    // Level pictures: built in, and on the content server.
    const allBuiltIn = builtIn.flatMap((b) => b.plans).concat(bonusPlans);
    for (const p of allBuiltIn) work.push(renderJpg(p.svg, path.join(ASSETS, 'sprites/backgrounds', `${p.bgName}.jpg`), W, H));
    for (const p of newPlans.concat(morePlans)) work.push(renderJpg(p.svg, path.join(CDN, BUCKET, 'backgrounds', `${p.bgName}.jpg`), W, H));
    for (const p of allBuiltIn.concat(newPlans, morePlans)) banners.push(p);

    // Pools and the built-in catalogue.
    writeJson(path.join(ASSETS, 'data/pools/backgrounds.json'), {
      rootPath: 'assets/sprites/backgrounds', resourcePath: 'sprites/backgrounds',
      sprites: allBuiltIn.flatMap((p) => [p.bgName, `${p.bgName}_fg`]),
      urlSprites: newPlans.concat(morePlans).flatMap((p) => [`${p.bgName}.jpg`, `${p.bgName}_fg.png`]),
    });
    writeJson(path.join(ASSETS, 'data/pools/thumbnails.json'), {
      rootPath: 'assets/sprites/thumbnails', resourcePath: 'sprites/thumbnails',
      sprites: recipe.packs.map((p) => `thumb_${p.id}`).concat([`thumb_${recipe.bonus.id}`]),
      urlSprites: [`thumb_${np.id}`],
    });
    const categories = [
      { id: 'traditional', name: 'Scene Packs', mode: 'normal' },
      { id: 'normal', name: 'Play', mode: 'normal' },
      { id: 'bonus', name: 'Bonus', mode: 'bonus' },
    ];
    const emptyGame = (mode, plays) => ({ mode, gamePlays: plays.map((m) => ({ mode: m, levels: [] })) });
    writeJson(path.join(ASSETS, 'data/modelmapping.json'), {
      localCategories: categories,
      gameModes: [emptyGame('normal', MODES), emptyGame('bonus', ['bonus'])],
    });
    const bonusPack = {
      id: recipe.bonus.id, name: recipe.bonus.name, thumbnail: `thumb_${recipe.bonus.id}`, category: 'bonus',
      games: [{ mode: 'bonus', gamePlays: [{ mode: 'bonus', levels: bonusPlans.map((p) => levelModel(p.bgName, p.bgName, `${p.bgName}_fg`, p.items.bonus)) }] }],
      priority: 100,
    };
    writeJson(path.join(ASSETS, 'data/patches/patches.json'), {
      patches: [{ categories, hogs: builtIn.map((b) => packModel(b.pack, b.plans)).concat([bonusPack]) }],
    });

    // The server's patch: one new pack, and two more levels in every gameplay mode of one pack.
    // Levels merge by position, so the first levels repeat the built-in ones unchanged.
    const extended = packModel(morePack.pack, morePack.plans);
    for (const gp of extended.games[0].gamePlays) {
      gp.levels = gp.levels.concat(morePlans.map((p) => levelModel(p.bgName, `${p.bgName}.jpg`, `${p.bgName}_fg.png`, p.items[gp.mode])));
    }
    writeJson(path.join(CDN, BUCKET, 'patches/patches.json'), {
      patches: [{ categories: [], hogs: [packModel(np, newPlans, { bgSuffix: '.jpg' }), extended] }],
    });

    work.push(...thumbnails(icons, builtIn, bonusPlans, { pack: np, plans: newPlans }));
    work.push(...bannerSprites(banners));
    work.push(...interfaceSprites(icons, ctx));
    work.push(...promo(icons));
    writeJson(path.join(ASSETS, 'data/playlists.json'), require('./lib/audio').PLAYLISTS);
    await Promise.all(work);
    await foregrounds(allBuiltIn, newPlans.concat(morePlans), objects);
    sizeReport();
  }
  // The report needs the measured foregrounds (made with the art, else read from the files).
  if (!only.has('art')) {
    for (const p of newPlans.concat(morePlans)) p.server = true;
    for (const p of allPlans) { p.fg = p.fg || planForeground(new Rng(p.fgSeed), p); measure(p); }
  }
  writeReport(allPlans.flatMap((p) => levelReport(p, objects, ctx)));
  if (only.has('audio')) await require('./lib/audio').makeAudio({ recipe, seed, jobs, ASSETS, SCRATCH });
  if (only.has('contact')) {
    const sheets = builtIn.map((b) => ({ id: b.pack.id, plans: b.plans, dir: path.join(ASSETS, 'sprites/backgrounds'), modes: MODES }))
      .concat([{ id: recipe.bonus.id, plans: bonusPlans, dir: path.join(ASSETS, 'sprites/backgrounds'), modes: ['bonus'] },
        { id: np.id, plans: newPlans, dir: path.join(CDN, BUCKET, 'backgrounds'), modes: MODES },
        { id: `${more.pack}_more`, plans: morePlans, dir: path.join(CDN, BUCKET, 'backgrounds'), modes: MODES }]);
    await Promise.all(sheets.map((s) => contactSheet(icons, objects, s)));
  }
  ctx.colours.save();
  console.log('done');
}

// A level picture drawn into a w x h box, cut to fill it.
const nestedScene = (svgText, w, h) => svgText.replace(`width="${W}" height="${H}"`, `x="0" y="0" width="${w}" height="${h}" preserveAspectRatio="xMidYMid slice"`);

// Pack thumbnails (built in and on the server): the pack's signature picture large on its theme's
// sky and ground, with the pack's name. Bonus level thumbnails show their level picture.
function thumbnails(icons, builtIn, bonusPlans, serverPack) {
  const out = [];
  const frame = (w, h, inner, title, fontSize = 44) => ui.svg(w, h,
    `<clipPath id="cl"><rect x="8" y="8" width="${w - 16}" height="${h - 16}" rx="36"/></clipPath>` +
    `<g clip-path="url(#cl)">${inner}</g>` +
    `<rect x="8" y="8" width="${w - 16}" height="${h - 16}" rx="36" fill="none" stroke="#ffffff" stroke-width="12"/>` +
    (title ? `<rect x="40" y="${h - 96}" width="${w - 80}" height="72" rx="36" fill="#ffffff" opacity="0.92"/>` +
      `<text x="${w / 2}" y="${h - 46}" text-anchor="middle" font-size="${fontSize}" ${ui.FONT} fill="#3a3a6a">${title}</text>` : ''));
  const packCard = ({ theme, signature, name, fontSize }, w, h) => {
    const t = recipe.themes[theme];
    if (!t) throw new Error(`thumbnail of ${name}: no theme ${theme}`);
    if (!icons.has(signature)) throw new Error(`thumbnail of ${name}: no emoji ${signature}`);
    const sky = t.sky || t.wall, ground = t.ground || t.floor, hy = Math.round(h * 0.62);
    const inner = `<defs><linearGradient id="tsky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${sky[0]}"/><stop offset="1" stop-color="${sky[1]}"/></linearGradient>` +
      `<linearGradient id="tgr" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${ground[0]}"/><stop offset="1" stop-color="${ground[1]}"/></linearGradient>` +
      `<radialGradient id="tglow"><stop offset="0" stop-color="#ffffff" stop-opacity="0.85"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>` +
      `<rect width="${w}" height="${h}" fill="url(#tsky)"/>` +
      `<path d="M0 ${hy} Q${w * 0.3} ${hy - 34} ${w * 0.55} ${hy - 8} T${w} ${hy - 14} L${w} ${h} L0 ${h} Z" fill="url(#tgr)"/>` +
      `<ellipse cx="${w / 2}" cy="${h * 0.4}" rx="${w * 0.36}" ry="${h * 0.36}" fill="url(#tglow)"/>` +
      icons.place(signature, w / 2, h * 0.4, h * 0.62, 0, 'filter="url(#stk)"');
    return frame(w, h, inner, name, fontSize);
  };
  // Built-in thumbnails are PNG with transparent rounded corners; the server's stay JPEG (its
  // thumbnail address ends in .jpg).
  for (const b of builtIn) out.push(renderPng(packCard(b.pack, 480, 360), path.join(ASSETS, 'sprites/thumbnails', `thumb_${b.pack.id}.png`), 480, 360));
  out.push(renderPng(packCard({ ...recipe.bonus, name: 'Bonus' }, 480, 360), path.join(ASSETS, 'sprites/thumbnails', `thumb_${recipe.bonus.id}.png`), 480, 360));
  // in each other language, with the pack's name from its text table ("pack.<id>")
  const xmlText = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;');
  for (const lang of require('./voices').OTHER_LANGUAGES) {
    const texts = JSON.parse(fs.readFileSync(path.join(ASSETS, 'data/texts', `${lang}.json`), 'utf8'));
    // the name and a font size that keeps a long one on its plate (about half an em a letter)
    const named = (key) => {
      if (typeof texts[key] !== 'string') throw new Error(`assets/data/texts/${lang}.json has no "${key}"`);
      return { name: xmlText(texts[key]), fontSize: Math.min(44, Math.floor(360 / (0.52 * [...texts[key]].length))) };
    };
    const dir = path.join(ASSETS, 'sprites/thumbnails', lang);
    for (const b of builtIn) out.push(renderPng(packCard({ ...b.pack, ...named(`pack.${b.pack.id}`) }, 480, 360), path.join(dir, `thumb_${b.pack.id}.png`), 480, 360));
    out.push(renderPng(packCard({ ...recipe.bonus, ...named('pack.bonus.card') }, 480, 360), path.join(dir, `thumb_${recipe.bonus.id}.png`), 480, 360));
  }
  out.push(renderJpg(packCard(serverPack.pack, 480, 360), path.join(CDN, BUCKET, 'thumbnails', `thumb_${serverPack.pack.id}.jpg`), 480, 360, 85));
  for (const p of bonusPlans) out.push(renderPng(frame(384, 256, nestedScene(p.svg, 384, 256), ''), path.join(ASSETS, 'sprites/bonus_thumbnails', `${p.bgName}.png`), 384, 256));
  return out;
}

// "scene_banners/" + level name: a ribbon with the level's title; in each other language one with
// the title of titles.json under "scene_banners/<lang>/", its font smaller for a long title.
function bannerSprites(plans) {
  const colors = ['#ff8c42', '#4ecdc4', '#ff6b9d', '#6a8dff', '#8ac926', '#b388eb'];
  const out = plans.map((p, i) => renderPng(ui.ribbon({ w: 720, h: 160, text: p.title, color: colors[i % colors.length], fontSize: 64 }),
    path.join(ASSETS, 'sprites/scene_banners', `${p.bgName}.png`), 720, 160));
  const titles = JSON.parse(fs.readFileSync(path.join(__dirname, 'titles.json'), 'utf8'));
  for (const [lang, table] of Object.entries(titles)) {
    plans.forEach((p, i) => {
      const title = table[p.title];
      if (typeof title !== 'string') throw new Error(`tools/art/titles.json has no ${lang} title for "${p.title}"`);
      const fontSize = Math.min(64, Math.floor(560 / (0.52 * [...title].length)));
      const text = title.replace(/&/g, '&amp;').replace(/</g, '&lt;');
      out.push(renderPng(ui.ribbon({ w: 720, h: 160, text, color: colors[i % colors.length], fontSize }),
        path.join(ASSETS, 'sprites/scene_banners', lang, `${p.bgName}.png`), 720, 160));
    });
  }
  return out;
}

function interfaceSprites(icons, ctx) {
  const out = [];
  const U = (name) => path.join(ASSETS, 'sprites/ui', `${name}.png`);
  const F = (name) => path.join(ASSETS, 'sprites/fx', `${name}.png`);
  const A = (name) => path.join(ASSETS, 'sprites/arcade', `${name}.png`);
  const round = {
    icon_hint: { color: '#ffb703', emoji: 'light-bulb' },
    icon_zoom_in: { color: '#4cc9f0', glyph: 'zoom_in' },
    icon_zoom_out: { color: '#f4a261', glyph: 'zoom_out' },
    icon_back: { color: '#f77f00', glyph: 'back' },
    icon_home: { color: '#06d6a0', emoji: 'house' },
    icon_music_on: { color: '#b388eb', emoji: 'musical-notes' },
    icon_music_off: { color: '#9e9e9e', emoji: 'musical-notes', slash: true },
    icon_sound_on: { color: '#4895ef', glyph: 'sound_on' },
    icon_sound_off: { color: '#9e9e9e', glyph: 'sound_off' },
    icon_play: { color: '#06d6a0', glyph: 'play' },
    icon_replay: { color: '#ff9f1c', glyph: 'replay' },
    icon_next: { color: '#06d6a0', glyph: 'next' },
    icon_bonus: { color: '#ef476f', emoji: 'wrapped-gift' },
    icon_pause: { color: '#4895ef', glyph: 'pause' },
    icon_close: { color: '#ef476f', glyph: 'close' },
    icon_yes: { color: '#06d6a0', glyph: 'yes' },
    icon_no: { color: '#ef476f', glyph: 'close' },
    icon_info: { color: '#4895ef', glyph: 'info' },
    icon_more_games: { color: '#ff6b9d', emoji: 'video-game' },
    icon_arcade: { color: '#ffb703', emoji: 'balloon' },
    icon_stickers: { color: '#ef476f', emoji: 'open-book' },
    icon_more: { color: '#06d6a0', glyph: 'more' },
    icon_less: { color: '#f4a261', glyph: 'less' },
    icon_clock: { color: '#6a8dff', emoji: 'alarm-clock' },
  };
  for (const [name, spec] of Object.entries(round)) out.push(renderPng(ui.roundIcon(icons, spec), U(name), 160, 160));
  // Gameplay cards.
  const cards = { mode_picture: ['#4cc9f0', 'framed-picture', 'Pictures'], mode_word: ['#ff9f1c', 'input-latin-letters', 'Words'],
    mode_collector: ['#8ac926', 'basket', 'Collect'], mode_challenge: ['#ef476f', 'trophy', 'Challenge'] };
  for (const [name, [color, emoji, label]] of Object.entries(cards)) {
    out.push(renderPng(ui.svg(300, 300, `<g filter="url(#drop)"><rect x="14" y="14" width="272" height="266" rx="48" fill="${color}" stroke="#fff" stroke-width="10"/></g>` +
      icons.place(emoji, 150, 125, 150, 0, 'filter="url(#stk)"') +
      `<text x="150" y="252" text-anchor="middle" font-size="46" ${ui.FONT} fill="#fff" stroke="#00000040" stroke-width="6" paint-order="stroke">${label}</text>`), U(name), 300, 300));
  }
  out.push(renderPng(ui.svg(300, 300, `<rect x="10" y="10" width="280" height="276" rx="52" fill="none" stroke="#ffd60a" stroke-width="10"/>`), U('card_selected'), 300, 300));
  // 9-slice panels and buttons (borders in assets/README.md).
  out.push(renderPng(ui.panel({ w: 192, h: 192, radius: 56, fill: '#ffffff', stroke: '#ffc857' }), U('panel'), 192, 192));
  out.push(renderPng(ui.panel({ w: 192, h: 192, radius: 56, fill: '#e8f6ff', stroke: '#7cc6fe' }), U('panel_blue'), 192, 192));
  out.push(renderPng(ui.panel({ w: 192, h: 192, radius: 56, fill: '#fff4d6', stroke: '#ffffff', strokeWidth: 10 }), U('panel_bar'), 192, 192));
  out.push(renderPng(ui.button({ w: 240, h: 120, color: '#06d6a0' }), U('button_green'), 240, 120));
  out.push(renderPng(ui.button({ w: 240, h: 120, color: '#ff9f1c' }), U('button_orange'), 240, 120));
  out.push(renderPng(ui.button({ w: 240, h: 120, color: '#4895ef' }), U('button_blue'), 240, 120));
  out.push(renderPng(ui.svg(128, 128, `<g filter="url(#drop)"><circle cx="64" cy="62" r="50" fill="#06d6a0" stroke="#fff" stroke-width="8"/></g>` +
    `<g transform="translate(64 62) scale(0.85)">${ui.GLYPHS.yes}</g>`), U('check'), 128, 128));
  // Titles.
  const starDecor = (w) => [0.12, 0.88].map((x) => `<g transform="translate(${w * x - 45} 0) scale(0.7)">${ui.star(128, '#ffd60a')}</g>`).join('');
  const titles = [['', { title_win: ['Well done!', 120], title_lose: ["Time's up!", 120] }]].concat(
    Object.entries(require('./voices').PICTURE_TEXTS).map(([lang, t]) => [`${lang}/`, t]));
  for (const [folder, t] of titles) {
    out.push(renderPng(ui.ribbon({ w: 1000, h: 280, text: t.title_win[0], color: '#ff6b9d', fontSize: t.title_win[1], decor: starDecor(1000) }), U(`${folder}title_win`), 1000, 280));
    out.push(renderPng(ui.ribbon({ w: 1000, h: 280, text: t.title_lose[0], color: '#6a8dff', fontSize: t.title_lose[1] }), U(`${folder}title_lose`), 1000, 280));
  }
  out.push(renderPng(ui.svg(1000, 300, `<text x="460" y="215" text-anchor="middle" font-size="200" ${ui.FONT} fill="#ffb703" stroke="#ffffff" stroke-width="26" paint-order="stroke">Peeklet</text>` +
    icons.place('magnifying-glass-tilted-left', 910, 90, 130, 10, 'filter="url(#stk)"')), U('logo'), 1000, 300));
  out.push(renderPng(ui.svg(200, 200, icons.place('backhand-index-pointing-up', 100, 100, 180, 0, 'filter="url(#stk)"')), U('hand'), 200, 200));
  // The best score's mark (a crown beside a star for this game's score).
  out.push(renderPng(ui.svg(200, 200, icons.place('crown', 100, 100, 180, 0, 'filter="url(#stk)"')), U('crown'), 200, 200));
  out.push(renderPng(ui.svg(48, 48, '<circle cx="24" cy="24" r="20" fill="#ffffff"/>'), U('dot'), 48, 48));
  // The scene-change curtain: a soft sky with a few stars.
  const cr = rng.fork('curtain');
  let stars = '';
  for (let i = 0; i < 40; i++) {
    stars += `<g transform="translate(${cr.range(0, W).toFixed(0)} ${cr.range(0, H).toFixed(0)}) scale(${cr.range(0.15, 0.4).toFixed(2)}) translate(-64 -64)" opacity="0.5">${ui.star(128, '#ffffff')}</g>`;
  }
  out.push(renderJpg(ui.svg(W, H, `<rect width="${W}" height="${H}" fill="url(#cg)"/>${stars}`,
    '<radialGradient id="cg" cx="0.5" cy="0.4" r="0.8"><stop offset="0" stop-color="#fff1f7"/><stop offset="1" stop-color="#b9d7ff"/></radialGradient>'),
  path.join(ASSETS, 'sprites/ui', 'curtain.jpg'), W, H));
  out.push(renderPng(ui.svg(200, 200, icons.place('locked', 100, 100, 170, 0, 'filter="url(#stk)"')), U('grownups'), 200, 200));
  // An empty place in the sticker book: a dashed outline with a faint star.
  out.push(renderPng(ui.svg(200, 200, '<rect x="12" y="12" width="176" height="176" rx="40" fill="#ffffff" fill-opacity="0.55" stroke="#9fb8d8" ' +
    'stroke-width="8" stroke-dasharray="24 14" stroke-linecap="round"/>' +
    `<g transform="translate(60 60) scale(0.625)" opacity="0.35">${ui.star(128, '#c9d6e8')}</g>`), U('sticker_slot'), 200, 200));
  out.push(renderPng(ui.svg(200, 200, icons.place('thinking-face', 100, 100, 170, 0, 'filter="url(#stk)"')), U('wrong_answer'), 200, 200));
  // The menu bird's flip-book: one wing beat over six frames.
  for (let i = 0; i < 6; i++) out.push(renderPng(ui.svg(256, 256, ui.menuBird(i / 6), ui.MENU_BIRD_DEFS), U(`bird_${i}`), 256, 256));
  // Particles.
  const confetti = ['#ff595e', '#ffca3a', '#8ac926', '#1982c4', '#b388eb'];
  confetti.forEach((c, i) => out.push(renderPng(ui.svg(48, 32, `<rect x="4" y="6" width="40" height="20" rx="6" fill="${c}"/>`), F(`confetti_${i}`), 48, 32)));
  out.push(renderPng(ui.svg(128, 128, ui.star(128, '#ffd60a')), F('star'), 128, 128));
  out.push(renderPng(ui.svg(128, 128, '<path d="M64 4 C70 50 78 58 124 64 C78 70 70 78 64 124 C58 78 50 70 4 64 C50 58 58 50 64 4 Z" fill="#fff7c2"/>' +
    '<circle cx="64" cy="64" r="14" fill="#ffffff"/>'), F('sparkle'), 128, 128));
  out.push(renderPng(ui.svg(160, 160, '<g fill="#ffffff" opacity="0.9"><circle cx="80" cy="86" r="40"/><circle cx="48" cy="96" r="28"/><circle cx="112" cy="96" r="28"/>' +
    '<circle cx="66" cy="58" r="28"/><circle cx="98" cy="60" r="26"/></g>'), F('poof'), 160, 160));
  // Frame sets: hint ring, found burst, missed tap.
  for (let i = 0; i < 6; i++) {
    const t = i / 5;
    out.push(renderPng(ui.svg(256, 256, `<circle cx="128" cy="128" r="${50 + 60 * t}" fill="none" stroke="#ffd60a" stroke-width="${18 - 8 * t}" opacity="${1 - 0.7 * t}"/>` +
      `<circle cx="128" cy="128" r="${30 + 40 * t}" fill="none" stroke="#ffffff" stroke-width="8" opacity="${1 - 0.8 * t}"/>`), F(`hint_${i}`), 256, 256));
    let rays = '';
    for (let k = 0; k < 8; k++) {
      // The outermost ray ends inside the texture, round cap and all.
      const a = (k * Math.PI) / 4, r0 = 30 + 60 * t, r1 = r0 + 26;
      rays += `<path d="M${128 + r0 * Math.cos(a)} ${128 + r0 * Math.sin(a)} L${128 + r1 * Math.cos(a)} ${128 + r1 * Math.sin(a)}" stroke="${confetti[k % 5]}" stroke-width="12" stroke-linecap="round"/>`;
    }
    out.push(renderPng(ui.svg(256, 256, `<g opacity="${(1 - 0.8 * t).toFixed(2)}">${rays}<g transform="translate(128 128) scale(${0.4 + 0.5 * t}) translate(-64 -64)">${ui.star(128, '#ffd60a')}</g></g>`), F(`found_${i}`), 256, 256));
  }
  for (let i = 0; i < 4; i++) {
    const dx = [0, -8, 8, 0][i], o = [1, 1, 0.8, 0.4][i];
    out.push(renderPng(ui.svg(128, 128, `<g transform="translate(${64 + dx} 64)" opacity="${o}"><circle r="40" fill="#ef476f" stroke="#fff" stroke-width="8"/>` +
      `<g transform="scale(0.7)">${ui.GLYPHS.close}</g></g>`), F(`wrong_${i}`), 128, 128));
  }
  // The arcade game: flying pictures, splats, end logos and its sky.
  const flyers = ['balloon', 'butterfly', 'lady-beetle', 'honeybee', 'tropical-fish', 'bird', 'red-apple', 'glowing-star', 'gem-stone', 'lollipop'];
  // The splat objects' models: pictures with score, speed, wave and tag ("bonus" scores more).
  const bonusFlyers = new Set(['glowing-star', 'gem-stone']);
  // Pictures drawn looking left; the game turns every flyer the way it flies.
  const leftFacing = new Set(['tropical-fish']);
  const fr = rng.fork('flyers');
  writeJson(path.join(ASSETS, 'data/arcade/splat_objects.json'), flyers.map((f) => ({
    sprite: `sprites/arcade/fly_${pictureName(f)}`,
    model: bonusFlyers.has(f)
      ? { score: 5, moveSpeed: Math.round(fr.range(420, 480)), frequency: 4, magnitude: 3, tag: 'bonus' }
      : { score: 1, moveSpeed: Math.round(fr.range(240, 360)), frequency: Number(fr.range(2, 3.2).toFixed(1)), magnitude: Number(fr.range(1.5, 2.5).toFixed(1)), tag: 'splat' },
    hitSfx: bonusFlyers.has(f) ? 'splat_bonus' : 'splat',
    ...(leftFacing.has(f) ? { facing: -1 } : {}),
  })));
  // The bird is the menu's own, wings spread; the others are emoji.
  const flyer = (f) => (f === 'bird' ? ui.svg(256, 256, ui.menuBird(0.25), ui.MENU_BIRD_DEFS) : ui.svg(256, 256, icons.place(f, 128, 128, 220, 0, 'filter="url(#stk)"')));
  for (const f of flyers) out.push(renderPng(flyer(f), A(`fly_${pictureName(f)}`), 256, 256));
  const r = rng.fork('splats');
  ['#ff595e', '#ffca3a', '#8ac926', '#1982c4', '#b388eb', '#ff8fab'].forEach((c, i) => out.push(renderPng(ui.splat(r, c), A(`splat_${i}`), 256, 256)));
  [['Great!', '#ff6b9d', 'glowing-star'], ['Super!', '#4895ef', 'sparkles'], ['Wow!', '#8ac926', 'party-popper']].forEach(([text, color, emoji]) => {
    const name = pictureName(text);
    out.push(renderPng(ui.badge(icons, { text, color, emoji }), A(`logo_${name}`), 600, 300));
    for (const [lang, t] of Object.entries(require('./voices').PICTURE_TEXTS))
      out.push(renderPng(ui.badge(icons, { text: t[name], color, emoji }), A(`${lang}/logo_${name}`), 600, 300));
  });
  const skyTheme = { ...recipe.themes.park, scenery: [], features: ['sun', 'clouds', 'hills'] };
  out.push(renderJpg(buildScene({ rng: rng.fork('arcade'), icons, theme: skyTheme, themeName: 'arcade', variant: 1, scenery: [], decoys: [] }),
    path.join(ASSETS, 'sprites/arcade', 'bg_arcade.jpg'), W, H));
  const menuTheme = { ...recipe.themes.park, features: ['sun', 'clouds', 'hills', 'path'], scenery: ['deciduous-tree', 'evergreen-tree', 'house-with-garden', 'deciduous-tree'] };
  const menu = layoutPicture(rng.fork('menu'), { theme: menuTheme, variant: 0, order: [], objects: {}, slotCount: 0, taken: [{ px: 960, py: 600, r: 420 }],
    decoyList: ['blossom', 'tulip', 'butterfly', 'four-leaf-clover', 'cherry-blossom'], decoyCount: [10, 14], lookalikes: ctx.lookalikes, colours: ctx.colours });
  out.push(renderJpg(buildScene({ rng: rng.fork('menu'), icons, theme: menuTheme, themeName: 'menu', variant: 0, scenery: menu.scenery, decoys: menu.decoys }),
    U('menu_bg').replace(/\.png$/, '.jpg'), W, H));
  return out;
}

// Promo catalogue of a few fictional apps, with a card picture and an icon each.
function promo(icons) {
  const out = [];
  const dir = path.join(CDN, 'promo', BUCKET);
  const units = recipe.promo.apps.map((app) => {
    const [c0, c1] = app.colors;
    const thumb = ui.svg(600, 400, `<rect x="8" y="8" width="584" height="384" rx="48" fill="${c1}" stroke="${c0}" stroke-width="12"/>` +
      app.thumb.map((e, i) => icons.place(e, 150 + i * 150, 170 + (i % 2) * 30, 150, (i - 1) * 10, 'filter="url(#stk)"')).join('') +
      `<text x="300" y="350" text-anchor="middle" font-size="56" ${ui.FONT} fill="${c0}" stroke="#fff" stroke-width="8" paint-order="stroke">${app.title}</text>`);
    const icon = ui.svg(256, 256, `<rect x="8" y="8" width="240" height="240" rx="56" fill="${c0}"/><rect x="8" y="8" width="240" height="120" rx="56" fill="${lighten(c0, 0.25)}"/>` +
      icons.place(app.icon, 128, 128, 170, 0, 'filter="url(#stk)"'));
    out.push(renderPng(thumb, path.join(dir, 'imgs', `${app.id}_thumb.png`), 600, 400));
    out.push(renderPng(icon, path.join(dir, 'imgs', `${app.id}_icon.png`), 256, 256));
    const link = `https://example.com/apps/${app.id}`;
    return { id: app.id, title: app.title, desc: app.desc, iosUrl: `${link}?store=ios`, googleUrl: `${link}?store=google`,
      amazonUrl: `${link}?store=amazon`,
      images: [{ id: `imgs/${app.id}_thumb.png`, type: 'thumb', ver: 1 }, { id: `imgs/${app.id}_icon.png`, type: 'icon', ver: 1 }],
      priority: app.priority };
  });
  writeJson(path.join(dir, 'cp.json'), { baseUrl: '', groups: [{ id: 'main', units }] });
  return out;
}

// One picture per pack: every level of every gameplay mode with its objects placed and outlined,
// the safe area dashed.
async function contactSheet(icons, objects, { id, plans, dir, modes }) {
  const tw = 480, th = 270, pad = 14, head = 40;
  // One row per level and one column per gameplay mode; a single mode fills rows of four.
  const tiles = plans.flatMap((p) => modes.map((mode) => ({ p, mode })));
  const cols = modes.length > 1 ? modes.length : Math.min(4, tiles.length), rows = Math.ceil(tiles.length / cols);
  const w = pad + cols * (tw + pad), h = head + rows * (th + pad + 28) + pad;
  const icon = {};
  for (const o of Object.values(objects)) for (const p of o.pictures) icon[p.img] = p.icon;
  let body = `<rect width="${w}" height="${h}" fill="#33334d"/>` +
    `<text x="${pad}" y="30" font-size="26" ${ui.FONT} fill="#fff">${id}: ${modes.join(' | ')}</text>`;
  const jpgs = {}, objs = {}, fgs = {};
  tiles.forEach(({ p, mode }, i) => {
    jpgs[p.bgName] = jpgs[p.bgName] || fs.readFileSync(path.join(dir, `${p.bgName}.jpg`)).toString('base64');
    const x = pad + (i % cols) * (tw + pad), y = head + Math.floor(i / cols) * (th + pad + 28);
    const k = tw / W;
    let tile = `<image x="0" y="0" width="${W}" height="${H}" xlink:href="data:image/jpeg;base64,${jpgs[p.bgName]}"/>` +
      `<rect x="${layer.safe.left}" y="${layer.safe.top}" width="${layer.safe.right - layer.safe.left}" height="${layer.safe.bottom - layer.safe.top}" ` +
      `fill="none" stroke="#ffffff" stroke-width="4" stroke-dasharray="20 14" opacity="0.8"/>`;
    // The objects as the game draws them, then the foreground over them, then their outlines.
    let outlines = '';
    for (const it of p.items[mode]) {
      const cx = it.x + W / 2, cy = H / 2 - it.y;
      objs[it.img] = objs[it.img] || fs.readFileSync(path.join(ASSETS, 'sprites/objects', `${it.img}.png`)).toString('base64');
      tile += `<g transform="translate(${cx} ${cy}) rotate(${-it.r})"><image x="${-it.w / 2}" y="${-it.h / 2}" width="${it.w}" height="${it.h}" xlink:href="data:image/png;base64,${objs[it.img]}"/></g>`;
      outlines += `<g transform="translate(${cx} ${cy}) rotate(${-it.r})"><rect x="${-it.w / 2}" y="${-it.h / 2}" width="${it.w}" height="${it.h}" fill="none" stroke="#ff2e63" stroke-width="5"/></g>`;
    }
    fgs[p.bgName] = fgs[p.bgName] || fs.readFileSync(path.join(dir, `${p.bgName}_fg.png`)).toString('base64');
    tile += `<image x="0" y="0" width="${W}" height="${H}" xlink:href="data:image/png;base64,${fgs[p.bgName]}"/>` + outlines;
    body += `<g transform="translate(${x} ${y}) scale(${k})">${tile}</g>` +
      `<text x="${x}" y="${y + th + 22}" font-size="20" ${ui.FONT} fill="#fff">${p.bgName} ${mode}: ${p.items[mode].length} objects</text>`;
  });
  const svgText = `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${w}" height="${h}"><defs>${require('./lib/icons').stickerFilter('stk', 0.9)}</defs>${body}</svg>`;
  await renderJpg(svgText, path.join(__dirname, "contact", `${id}.jpg`), w, h, 80);
}

function sizeReport() {
  let total = 0, worst = { size: 0 };
  const walk = (d) => {
    for (const e of fs.readdirSync(d, { withFileTypes: true })) {
      const p = path.join(d, e.name);
      if (e.isDirectory()) walk(p);
      else {
        const s = fs.statSync(p).size;
        total += s;
        if (p.endsWith('.jpg') && p.includes('backgrounds') && s > worst.size) worst = { size: s, p };
        if (p.endsWith('.jpg') && p.includes('backgrounds') && s > 600 * 1024) throw new Error(`${p} is ${s} bytes, over 600 KB`);
      }
    }
  };
  walk(path.join(ASSETS, 'sprites'));
  walk(CDN);
  console.log(`pictures: ${(total / 1048576).toFixed(1)} MB; largest background ${(worst.size / 1024).toFixed(0)} KB (${worst.p && path.relative(ROOT, worst.p)})`);
}

main().catch((e) => { console.error(e.message || e); process.exit(1); });
