/*
 * Runs the three commands of the content tool. Run parses the arguments, loads the releases into
 * two parallel lists, typed records and raw JSON, and stops at the first file that fails. Merge
 * prints the merged catalogue and progress; Check merges too, then counts problems in the result
 * and collects warnings from both the raw documents and the merged records. Publish takes the
 * result of a strict Check and copies the server folder when it is sound. Order matters: releases
 * are merged in list order, and o.releases, releases and docs must match index by index.
 */
#include "ContentTool.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "Publish.h"
#include "content/Settings.h"
#include "platform/json/JsonText.h"

namespace fs = std::filesystem;
using namespace Velgra::Hog;

namespace peeklet::content_tool {

namespace {

constexpr std::uintmax_t kMaxFileBytes = 32u * 1024u * 1024u;

const char* kUsage =
    "usage:\n"
    "  peeklet-content check [--assets DIR] [--cdn DIR] [--strict] RELEASE...\n"
    "  peeklet-content merge [--progress FILE] RELEASE...\n"
    "  peeklet-content publish [--assets DIR] [--cdn DIR] OUT\n"
    "    checks the built-in catalogue and the server's patches as check --strict does (assets/ and\n"
    "    cdn/ by default) and, when sound, copies the server folder into OUT for deployment:\n"
    "    regular files only, no links, nothing from outside the server folder\n";

// Rejects a missing file, a folder and an oversized file before opening anything, so each gets its
// own message. The limit is inclusive: a file of exactly 32 MiB is read.
std::optional<std::string> ReadFile(const fs::path& file, std::string& error) {
  std::error_code ec;
  const auto status = fs::status(file, ec);
  if (ec || !fs::exists(status)) {
    error = fmt::format("{}: file not found", file.string());
    return std::nullopt;
  }
  if (!fs::is_regular_file(status)) {
    error = fmt::format("{}: not a regular file", file.string());
    return std::nullopt;
  }
  const auto size = fs::file_size(file, ec);
  if (ec || size > kMaxFileBytes) {
    error = fmt::format("{}: {}", file.string(), ec ? "cannot read its size" : "larger than 32 MiB");
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The iterators read from the stream buffer and do not set eof on the stream, so this mainly
  // catches a file that could not be opened.
  if (!in.good() && !in.eof()) {
    error = fmt::format("{}: cannot be read", file.string());
    return std::nullopt;
  }
  return text;
}

// Loads a file in three steps, text to JSON to record, with a separate message for each failure.
// topKey names the array that tells this kind of file from other JSON, and what is the wording for
// the message.
template <typename T>
std::optional<T> LoadRecord(const fs::path& file, const char* topKey, const char* what, std::string& error,
                            platform::Json* docOut = nullptr) {
  auto text = ReadFile(file, error);
  if (!text) return std::nullopt;
  std::string why;
  auto doc = platform::ParseJson(*text, &why);
  if (!doc) {
    error = fmt::format("{}: not JSON ({})", file.string(), why);
    return std::nullopt;
  }
  // The tests run from left to right: the key is looked up in an object only, and read only once
  // it is known to exist.
  if (!doc->is_object() || !doc->contains(topKey) || !(*doc)[topKey].is_array()) {
    error = fmt::format("{}: not {}: it needs an object with a \"{}\" array", file.string(), what, topKey);
    return std::nullopt;
  }
  auto record = platform::RecordFrom<T>(*doc, &why);
  if (!record) error = fmt::format("{}: not {} ({})", file.string(), what, why);
  // Moved out after RecordFrom has read it. The caller gets the document even when the record
  // failed, so the return value decides, not docOut.
  if (docOut) *docOut = std::move(*doc);
  return record;
}

// ---- warnings: content the game accepts but that is almost certainly a mistake

// The object layer is the 1920x1080 background panel, centred on (0, 0).
constexpr int kLayerHalfWidth = 960;
// Half sizes, because positions are measured from the centre: the visible range is -960 to 960
// across and -540 to 540 down.
constexpr int kLayerHalfHeight = 540;
constexpr int kMaxTurnDegrees = 360;
const char* const kGameModes[] = {"normal", "bonus"};

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// A pack without an id is shown by its quoted name, so that a warning can still be traced to it.
std::string PackName(const HogModel& h) { return h.id.empty() ? "(no id) " + Quoted(h.name) : Quoted(h.id); }

// Levels are counted from 0 in the code and from 1 in messages, so index 0 reads "level 1".
std::string LevelWhere(const HogModel& h, const GameModel& g, const GameplayModel& gp, std::size_t level) {
  return fmt::format("pack {}, game {}, gameplay {}, level {}", PackName(h), Quoted(g.mode), Quoted(gp.mode),
                     level + 1);
}

// Keys a record does not know, anywhere in a release document (a misspelt "x" reads as 0).
template <typename T>
void UnknownKeys(const platform::Json& j, const std::string& where, std::vector<std::string>& out) {
  if (!j.is_object()) return;
  // The null pointer only gives the call the type T; no T object is needed to ask for its keys.
  const auto& known = JsonRecordKeys(static_cast<const T*>(nullptr));
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (std::find(known.begin(), known.end(), it.key()) == known.end())
      out.push_back(fmt::format("{}: unknown key {}", where, Quoted(it.key())));
  }
}

template <typename T, typename F>
void EachIn(const platform::Json& j, const char* key, F&& visit) {
  // A missing key or a value that is not an array counts as an empty list, so the nested walk in
  // ReleaseWarnings needs no checks of its own. The index passed to visit starts at 0.
  if (!j.is_object() || !j.contains(key) || !j[key].is_array()) return;
  const auto& list = j[key];
  for (std::size_t i = 0; i < list.size(); ++i) visit(list[i], i);
}

// Gives an empty string when the key is absent or holds another type, so a warning can still be
// worded for a badly formed entry.
std::string Str(const platform::Json& j, const char* key) {
  return j.is_object() && j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
}

// Walks the raw document rather than the record, since it is the JSON that shows which keys were
// written. Each nesting step adds to the place text, for example: a.json patch 2, pack "farm",
// game "normal", gameplay "words", level 3.
void ReleaseWarnings(const fs::path& file, const platform::Json& doc, const ReleaseModel& release,
                     std::vector<std::string>& out) {
  const std::string name = file.filename().string();
  if (release.patches.empty()) out.push_back(fmt::format("{}: no patches", name));
  UnknownKeys<ReleaseModel>(doc, name, out);
  // Shared by the patches of one file but not between files. An id "farm" in patch 1 and again in
  // patch 2 is reported at patch 2; the same id in another release file is not. Two packs without
  // an id also collide, both being "".
  std::set<std::string> ids;
  EachIn<PatchModel>(doc, "patches", [&](const platform::Json& patch, std::size_t pi) {
    const std::string inPatch = fmt::format("{} patch {}", name, pi + 1);
    UnknownKeys<PatchModel>(patch, inPatch, out);
    EachIn<CategoryModel>(patch, "categories", [&](const platform::Json& c, std::size_t) {
      UnknownKeys<CategoryModel>(c, fmt::format("{}, category {}", inPatch, Quoted(Str(c, "id"))), out);
    });
    EachIn<HogModel>(patch, "hogs", [&](const platform::Json& h, std::size_t) {
      const std::string id = Str(h, "id");
      const std::string pack = fmt::format("{}, pack {}", inPatch, Quoted(id));
      if (!ids.insert(id).second)
        out.push_back(fmt::format("{}: pack id {} used again in this file", pack, Quoted(id)));
      UnknownKeys<HogModel>(h, pack, out);
      EachIn<GameModel>(h, "games", [&](const platform::Json& g, std::size_t) {
        const std::string game = fmt::format("{}, game {}", pack, Quoted(Str(g, "mode")));
        UnknownKeys<GameModel>(g, game, out);
        EachIn<GameplayModel>(g, "gamePlays", [&](const platform::Json& gp, std::size_t) {
          const std::string gameplay = fmt::format("{}, gameplay {}", game, Quoted(Str(gp, "mode")));
          UnknownKeys<GameplayModel>(gp, gameplay, out);
          EachIn<LevelModel>(gp, "levels", [&](const platform::Json& l, std::size_t li) {
            const std::string level = fmt::format("{}, level {}", gameplay, li + 1);
            UnknownKeys<LevelModel>(l, level, out);
            EachIn<HiddenObjectModel>(l, "items", [&](const platform::Json& item, std::size_t ii) {
              UnknownKeys<HiddenObjectModel>(item, fmt::format("{}, object {}", level, ii + 1), out);
            });
          });
        });
      });
    });
  });
}

// Looks at the merged catalogue, not at single files, so a pack may use a category that another
// release brings in.
void CatalogueWarnings(const AppModel& app, std::vector<std::string>& out) {
  std::set<std::string> categories;
  for (const auto& c : app.categories) categories.insert(c->id);
  for (const auto& h : app.hogs) {
    if (h->id.empty()) out.push_back(fmt::format("pack {}: empty pack id", PackName(*h)));
    if (!categories.count(h->category))
      out.push_back(fmt::format("pack {}: unknown category {}", PackName(*h), Quoted(h->category)));
    for (const auto& g : h->games) {
      if (std::find(std::begin(kGameModes), std::end(kGameModes), g->mode) == std::end(kGameModes))
        out.push_back(
            fmt::format("pack {}, game {}: unknown game mode (the game knows \"normal\" and \"bonus\")",
                        PackName(*h), Quoted(g->mode)));
      for (const auto& gp : g->gamePlays) {
        for (std::size_t li = 0; li < gp->levels.size(); ++li) {
          const std::string where = LevelWhere(*h, *g, *gp, li);
          std::set<std::string> seen;  // collector levels repeat a name on purpose, not a place
          for (const auto& o : gp->levels[li]->items) {
            const std::string obj = fmt::format("{}, object {}", where, Quoted(o.name));
            if (o.w <= 0 || o.h <= 0)
              out.push_back(fmt::format("{}: size {}x{} is not positive", obj, o.w, o.h));
            // Distance from the centre to the object's near edge; abs makes left and right alike.
            // With w 100, x 1000 gives 1000 - 50 = 950 and passes, while x 1020 gives 970 and is
            // reported. The widening comes before abs because the lowest int has no positive int
            // counterpart.
            const long long left =
                std::abs(static_cast<long long>(o.x)) - std::abs(static_cast<long long>(o.w)) / 2;
            const long long top =
                std::abs(static_cast<long long>(o.y)) - std::abs(static_cast<long long>(o.h)) / 2;
            // The test is strict, so an object that is partly visible, or just touches the border,
            // is accepted.
            if (left > kLayerHalfWidth || top > kLayerHalfHeight)
              out.push_back(fmt::format("{}: at ({}, {}) it lies outside the {}x{} picture", obj, o.x, o.y,
                                        2 * kLayerHalfWidth, 2 * kLayerHalfHeight));
            if (std::abs(static_cast<long long>(o.r)) > kMaxTurnDegrees)
              out.push_back(fmt::format("{}: turned {} degrees", obj, o.r));
            // Nothing but spaces, or nothing at all, makes the search return npos.
            if (Settings::CleanUpWord(o.name).find_first_not_of(' ') == std::string::npos)
              out.push_back(fmt::format("{}: the word clean-up leaves nothing to show", obj));
            // The key joins name, picture, position and size. The turn is not part of it, so two
            // objects that differ only in r count as the same one. The set is new for each level.
            if (!seen.insert(fmt::format("{}\n{}\n{},{},{},{}", o.name, o.img, o.x, o.y, o.w, o.h)).second)
              out.push_back(fmt::format("{}: the same object twice (same picture and place)", obj));
          }
        }
      }
    }
  }
}

// The parsed command line. For check, an unset assets and cdn means that the picture search is
// skipped; for publish, ParseArgs fills both in, and Publish relies on that when it reads cdn.
struct Options {
  std::string command;
  std::vector<fs::path> releases;
  std::optional<fs::path> assets, cdn, progress;
  fs::path out;  // publish: the folder to write
  bool strict = false;
};

// Returns nullopt both for a bad command line and for a help request. An empty error marks the
// latter, and Run tells them apart by it.
std::optional<Options> ParseArgs(const std::vector<std::string>& args, std::string& error) {
  Options o;
  if (args.empty() || (args[0] != "check" && args[0] != "merge" && args[0] != "publish")) {
    if (args.empty()) {
      error = "no command given";
    } else if (args[0] != "--help" && args[0] != "-h") {
      error = "unknown command '" + args[0] + "'";
    }
    return std::nullopt;
  }
  o.command = args[0];
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and moves i past it, so the loop does not see it again.
    // Whatever follows is taken as the value, even if it begins with a dash.
    auto value = [&](std::optional<fs::path>& slot) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      slot = args[++i];
      return true;
    };
    const bool checks = o.command == "check" || o.command == "publish";
    // Not offered to publish, which is strict in any case; there the option ends up as unknown.
    if (o.command == "check" && a == "--strict") {
      o.strict = true;
    } else if (checks && a == "--assets") {
      if (!value(o.assets)) return std::nullopt;
    } else if (checks && a == "--cdn") {
      if (!value(o.cdn)) return std::nullopt;
    } else if (o.command == "merge" && a == "--progress") {
      if (!value(o.progress)) return std::nullopt;
    } else if (a.size() > 1 && a[0] == '-') {
      error = "unknown option '" + a + "' for " + o.command;
      return std::nullopt;
    } else {
      // Positional arguments gather here for all commands, a lone "-" included. For publish this
      // is the output folder, sorted out below.
      o.releases.emplace_back(a);
    }
  }
  if (o.command == "publish") {
    if (o.releases.size() != 1) {
      error = o.releases.empty() ? "no output folder given" : "publish takes one output folder";
      return std::nullopt;
    }
    // Saved before releases is replaced by the list of patch files to check.
    o.out = o.releases.front();
    o.strict = true;
    if (!o.assets) o.assets = "assets";
    if (!o.cdn) o.cdn = "cdn";
    // the built-in catalogue first, then every patch the server folder holds
    o.releases = {*o.assets / "data/patches/patches.json"};
    // With a cdn folder that cannot be opened the loop finds nothing; Check then reports the
    // folder itself.
    std::error_code ec;
    std::vector<fs::path> patches;
    for (const auto& e : fs::directory_iterator(*o.cdn, ec))
      if (fs::is_regular_file(e.path() / "patches/patches.json"))
        patches.push_back(e.path() / "patches/patches.json");
    // Directory order is unspecified. Sorting keeps the merge order, and with it the report, the
    // same from run to run.
    std::sort(patches.begin(), patches.end());
    o.releases.insert(o.releases.end(), patches.begin(), patches.end());
    return o;
  }
  if (o.releases.empty()) {
    error = "no release file given";
    return std::nullopt;
  }
  return o;
}

// An empty list reads as "none", which lets the report lines print a list without a special case.
std::string Join(const std::vector<std::string>& items) {
  if (items.empty()) return "none";
  std::string out;
  for (const auto& s : items) out += (out.empty() ? "" : ", ") + s;
  return out;
}

// The short form for problem lines, such as farm/normal/words level 1; warnings use the longer
// LevelWhere.
std::string Where(const HogModel& h, const GameModel& g, const GameplayModel& gp, std::size_t level) {
  return fmt::format("{}/{}/{} level {}", h.id, g.mode, gp.mode, level + 1);
}

// Calls visit(hog, game, gameplay, index, level) for every level of the catalogue.
template <typename F>
void ForEachLevel(const AppModel& app, F&& visit) {
  for (const auto& h : app.hogs) {
    for (const auto& g : h->games) {
      for (const auto& gp : g->gamePlays) {
        for (std::size_t i = 0; i < gp->levels.size(); ++i) visit(*h, *g, *gp, i, *gp->levels[i]);
      }
    }
  }
}

// Builds the whole report before deciding the exit code, so one run shows all findings. Problems
// always fail the check; warnings fail it only when strict is set. A folder that does not exist
// ends it early with kExitError.
ToolResult Check(const Options& o, const std::vector<ReleaseModel>& releases,
                 const std::vector<platform::Json>& docs) {
  ToolResult r;
  for (const auto& dir : {o.assets, o.cdn}) {
    std::error_code ec;
    if (dir && !fs::is_directory(*dir, ec)) {
      r.err = fmt::format("peeklet-content: {}: not a folder\n", dir->string());
      r.exitCode = kExitError;
      return r;
    }
  }
  std::string& out = r.out;
  AppModel app;
  // Later releases are merged onto earlier ones, so the findings below describe the final
  // catalogue and not a single file.
  for (std::size_t i = 0; i < releases.size(); ++i) {
    app.MergeRelease(releases[i]);
    out += fmt::format("release {}: {} patch(es)\n", o.releases[i].string(), releases[i].patches.size());
  }
  int problems = 0;

  std::vector<std::string> cats, invalidCats;
  for (const auto& c : app.categories) {
    cats.push_back(c->id);
    if (!c->IsValid()) invalidCats.push_back(fmt::format("\"{}\" (needs id and name)", c->id));
  }
  out += fmt::format("categories: {} ({})\n", app.categories.size(), Join(cats));

  std::vector<std::string> gameModes, gameplayModes, invalid, comingSoon;
  // Keeps the order of first appearance, which a set would lose, and makes each mode appear once
  // in the lists below.
  auto addOnce = [](std::vector<std::string>& list, const std::string& v) {
    if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
  };
  out += fmt::format("packs: {}\n", app.hogs.size());
  for (const auto& h : app.hogs) {
    std::size_t levels = 0, objects = 0;
    for (const auto& g : h->games) {
      addOnce(gameModes, g->mode);
      for (const auto& gp : g->gamePlays) {
        addOnce(gameplayModes, gp->mode);
        levels += gp->levels.size();
        for (const auto& l : gp->levels) objects += l->items.size();
      }
    }
    out += fmt::format("  {} \"{}\" [{}]: {} game mode(s), {} level(s), {} object(s)\n", h->id, h->name,
                       h->category, h->games.size(), levels, objects);
    if (!h->IsValid()) {
      std::vector<std::string> missing;
      if (h->name.empty()) missing.push_back("name");
      if (h->category.empty()) missing.push_back("category");
      if (h->thumbnail.empty()) missing.push_back("thumbnail");
      invalid.push_back(fmt::format("{} (no {})", h->id, Join(missing)));
    }
    if (h->IsComingSoon()) comingSoon.push_back(h->id);
  }
  out += fmt::format("game modes: {}\n", Join(gameModes));
  out += fmt::format("gameplay modes: {}\n", Join(gameplayModes));

  std::vector<std::string> noRules;
  for (const auto& m : gameplayModes) {
    // gameplayModes holds no duplicates, so a mode without rules is one problem however many packs
    // use it.
    if (!Settings::HasRules(m)) noRules.push_back(m);
  }
  std::vector<std::string> empty;
  ForEachLevel(app, [&](const HogModel& h, const GameModel& g, const GameplayModel& gp, std::size_t i,
                        const LevelModel& l) {
    if (!l.HasItems()) empty.push_back(fmt::format("{} \"{}\"", Where(h, g, gp, i), l.name));
  });

  out += fmt::format("invalid categories: {}\n", Join(invalidCats));
  out += fmt::format("invalid packs: {}\n", Join(invalid));
  out += fmt::format("coming-soon packs: {}\n", Join(comingSoon));
  out += fmt::format("gameplay modes without rules: {}\n", Join(noRules));
  out += fmt::format("levels without objects: {}\n", Join(empty));
  // Coming-soon packs are listed above for information and are left out of the sum.
  problems += static_cast<int>(invalidCats.size() + invalid.size() + noRules.size() + empty.size());

  if (o.assets || o.cdn) {
    // One index for both folders: a picture found in either of them is enough. It has to be filled
    // before need is called.
    PictureIndex pictures;
    for (const auto& dir : {o.assets, o.cdn}) {
      if (dir) pictures.AddFolder(*dir);
    }
    std::vector<std::string> missing;
    // A missing picture is listed once per kind, with the first place that needs it. If "barn" is
    // missing as the background of 5 levels, that is 1 problem; missing as a foreground too, it
    // makes 2.
    std::set<std::string> reported;
    auto need = [&](const std::string& kind, const std::string& name, const std::string& where) {
      if (name.empty()) {
        // An entry with no name bypasses the reported set: there is no name to group by, and each
        // place has to be corrected by itself.
        missing.push_back(fmt::format("  {} with no name ({})", kind, where));
      } else if (!pictures.Has(name) && reported.insert(kind + "\n" + name).second) {
        missing.push_back(fmt::format("  {} \"{}\" ({})", kind, name, where));
      }
    };
    for (const auto& h : app.hogs) {
      if (!h->thumbnail.empty()) need("thumbnail", h->thumbnail, h->id);
    }
    ForEachLevel(app, [&](const HogModel& h, const GameModel& g, const GameplayModel& gp, std::size_t i,
                          const LevelModel& l) {
      const std::string where = Where(h, g, gp, i);
      // Passed on even when empty, so a level without a background counts as a problem, unlike one
      // without a foreground.
      need("background", l.bg, where);
      if (!l.fg.empty()) need("foreground", l.fg, where);  // none is a level without one
      for (const auto& item : l.items)
        need("object picture", item.img, where + " object \"" + item.name + "\"");
    });
    out += fmt::format("missing pictures: {}\n", missing.empty() ? "none" : std::to_string(missing.size()));
    for (const auto& m : missing) out += m + "\n";
    problems += static_cast<int>(missing.size());
  }

  std::vector<std::string> warnings;
  // Uses the raw documents, so docs[i] has to come from the same file as releases[i].
  for (std::size_t i = 0; i < releases.size(); ++i)
    ReleaseWarnings(o.releases[i], docs[i], releases[i], warnings);
  CatalogueWarnings(app, warnings);
  out += fmt::format("warnings: {}\n", warnings.empty() ? "none" : std::to_string(warnings.size()));
  for (const auto& w : warnings) out += "  warning: " + w + "\n";

  // With 0 problems and 2 warnings the result is kExitSound normally and kExitProblems under
  // strict.
  const bool failed = problems > 0 || (o.strict && !warnings.empty());
  if (problems == 0 && warnings.empty()) {
    out += "content is sound\n";
  } else if (problems == 0) {
    out += fmt::format("{} warning(s){}\n", warnings.size(), o.strict ? " (--strict: failing)" : "");
  } else {
    // Counts problems only; warnings found in the same run have their own total further up.
    out += fmt::format("{} problem(s) found\n", problems);
  }
  r.exitCode = failed ? kExitProblems : kExitSound;
  return r;
}

ToolResult Merge(const Options& o, const std::vector<ReleaseModel>& releases) {
  ToolResult r;
  // Without a progress file the merge starts from a default-constructed record.
  ProgressModel progress;
  if (o.progress) {
    std::string error;
    auto loaded = LoadRecord<ProgressModel>(*o.progress, "progressHogs", "a progress file", error);
    if (!loaded) {
      r.err = "peeklet-content: " + error + "\n";
      r.exitCode = kExitError;
      return r;
    }
    progress = std::move(*loaded);
  }
  AppModel app;
  for (const auto& release : releases) {
    // Catalogue and progress take in the same releases in the same order, so both halves of the
    // output describe the same state.
    app.MergeRelease(release);
    progress.MergePatch(release);
  }
  // The ordered type keeps insertion order, so the catalogue is printed before the progress.
  platform::OrderedJson doc = platform::OrderedJson::object();
  doc["catalogue"] = platform::ToJson(app);
  doc["progress"] = platform::ToJson(progress);
  // The replace handler writes a substitute character for invalid UTF-8; the default handler would
  // throw and lose the whole output.
  r.out = doc.dump(2, ' ', false, nlohmann::detail::error_handler_t::replace) + "\n";
  return r;
}

}  // namespace

std::optional<ReleaseModel> LoadRelease(const fs::path& file, std::string& error, platform::Json* doc) {
  return LoadRecord<ReleaseModel>(file, "patches", "a release", error, doc);
}

void PictureIndex::AddFolder(const fs::path& folder) {
  std::error_code ec;
  // Uses the error_code forms, so a failure while walking ends the loop instead of throwing.
  // Subfolders that may not be read are skipped.
  for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    // Two entries per file and no folder part: sub/barn.png adds "barn.png" and "barn". Equal
    // names in different folders are therefore the same picture here.
    m_names.push_back(it->path().filename().string());
    m_names.push_back(it->path().stem().string());
  }
  // Sorted again after each folder, because Contains does a binary search and would miss names in
  // an unsorted list.
  std::sort(m_names.begin(), m_names.end());
}

bool PictureIndex::Contains(const std::string& n) const {
  return std::binary_search(m_names.begin(), m_names.end(), n);
}

bool PictureIndex::Has(const std::string& name) const {
  std::string withoutJpg = name;
  // Removes each ".jpg", not just the last one. The text gets 4 characters shorter each time, so
  // the loop ends.
  for (auto pos = withoutJpg.find(".jpg"); pos != std::string::npos; pos = withoutJpg.find(".jpg")) {
    withoutJpg.erase(pos, 4);
  }
  // "barn.jpg" is satisfied by a file barn.png: the shortened name "barn" matches the entry
  // without extension. The reverse does not hold, since ".png" is not removed from a name.
  return Contains(name) || Contains(withoutJpg) || Contains(name + ".jpg") || Contains(name + ".png");
}

namespace {

// After a strict check: the server folder copied to the output folder, or why not.
ToolResult Publish(const Options& o, ToolResult checked) {
  // The report from Check stays in the result either way, so the reason for a refusal is printed
  // along with it.
  if (checked.exitCode != kExitSound) {
    checked.err += "peeklet-content: not published: the content has problems or warnings (listed above)\n";
    if (checked.exitCode == kExitSound) checked.exitCode = kExitProblems;
    return checked;
  }
  std::string error;
  int files = 0;
  if (!PublishFolder(*o.cdn, o.out, error, &files)) {
    checked.err += "peeklet-content: not published: " + error + "\n";
    // A failed copy also ends with kExitProblems, though the content itself was sound.
    checked.exitCode = kExitProblems;
    return checked;
  }
  checked.out += fmt::format("published {} files of {} into {}\n", files, o.cdn->string(), o.out.string());
  return checked;
}

}  // namespace

ToolResult Run(const std::vector<std::string>& args) {
  ToolResult r;
  std::string error;
  auto options = ParseArgs(args, error);
  if (!options) {
    // Help goes to out and keeps exit code 0; a real mistake puts its message in front of the
    // usage text on err.
    if (error.empty()) {
      r.out = kUsage;
    } else {
      r.err = "peeklet-content: " + error + "\n" + kUsage;
      r.exitCode = kExitError;
    }
    return r;
  }
  std::vector<ReleaseModel> releases;
  std::vector<platform::Json> docs;
  for (const auto& file : options->releases) {
    // The document slot is added before loading and the record after it. As a failure returns at
    // once, both lists have the same length whenever the loop completes.
    auto release = LoadRelease(file, error, &docs.emplace_back());
    if (!release) {
      r.err = "peeklet-content: " + error + "\n";
      r.exitCode = kExitError;
      return r;
    }
    releases.push_back(std::move(*release));
  }
  // Merge does without the checks. The other two commands share Check, and publish goes on from
  // its result.
  if (options->command == "merge") return Merge(*options, releases);
  ToolResult checked = Check(*options, releases, docs);
  if (options->command == "check") return checked;
  return Publish(*options, std::move(checked));
}

}  // namespace peeklet::content_tool
