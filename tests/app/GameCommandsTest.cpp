/*
 * Starts the built game and plays it as a player would, with what the game's own commands answer
 * as its eyes and hands. A test asks for the state or the list of objects, taps a listed point,
 * steps some frames so that the tap can take effect, and asks again. Each answer is a snapshot, so
 * it has to be fetched anew after a step. Opening a level follows a fixed order: send the command,
 * step, close the prompts, and only then read the level or tap in it. Two tests take their
 * expected values from the level catalogue in the source tree, and two others read the save files
 * the game leaves in a temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/image/ImageCodec.h"
#include "platform/json/JsonText.h"
#include "scenes/GameHiddenObjects.h"
#include "support/GameDriver.h"
#include "support/TempFolder.h"

namespace {

using platform::OrderedJson;

// The real game, driven only through the game's own commands: no scene paths.
class Player : public peeklet::test::GameDriver {
 public:
  // The extra arguments follow --scene and its value on the command line, in the order given.
  explicit Player(const std::string& dataDir, const std::string& scene = "Menu",
                  const std::string& size = "1920x1080", const std::vector<std::string>& extra = {})
      : GameDriver(Args(dataDir, WithScene(scene, extra), size)) {}

  // Closes the prompts the engine puts up now and then over a scene (rate-us, promo, test ads).
  void ClosePrompts() {
    // Ends only after a round that tapped nothing and saw no ad, so a prompt that appears behind a
    // closed one is caught by the next look. The limit of 20 rounds, 20 frames apart, keeps a
    // prompt that will not close from hanging the test.
    for (int round = 0; round < 20; ++round) {
      bool closed = false;
      const OrderedJson objects = Objects();
      for (const auto& o : objects) {
        const std::string path = o["path"];
        // rfind from position 0 tests for a prefix, so a scene's own button named Close, under
        // another path, is left alone.
        if ((path.rfind("Engine/", 0) == 0 || path.rfind("AdNetwork/", 0) == 0) &&
            (o["name"] == "Close" || o["name"] == "BtnClose")) {
          TapAt(o);
          closed = true;
        }
      }
      // Read after the taps. An ad that lists no close button yet gives no tap, but it still keeps
      // the loop going for another round.
      const OrderedJson s = State();
      if (!closed && s["showing"]["ad"] == false) return;
      Step(20);
    }
  }

 private:
  // Static because it runs while the base class's arguments are being built, before there is an
  // object to call it on.
  static std::vector<std::string> WithScene(const std::string& scene, const std::vector<std::string>& extra) {
    std::vector<std::string> a{"--scene", scene};
    a.insert(a.end(), extra.begin(), extra.end());
    return a;
  }
};

// A file that cannot be opened gives an empty string, the same as an empty file, so callers have
// to check the text or what it parses to.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// --scene GameHiddenObjects starts the level the command line names, or the first one.
TEST(GameCommandsTest, CommandLineStartsTheLevelItNames) {
  // The three runs share this folder, so the last one must start at level 0 although the first has
  // already had level 2 of another pack open.
  peeklet::test::TempFolder data("peeklet-gamecmd-cli");
  struct Case {
    std::vector<std::string> args;
    const char* pack;
    const char* gameplay;
    int level;
  } cases[] = {{{"--pack", "farm", "--gameplay", "word", "--level", "2"}, "farm", "word", 2},
               {{"--pack", "bonus", "--gameplay", "bonus"}, "bonus", "bonus", 0},
               {{}, nullptr, nullptr, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pack ? c.pack : "default");
    Player game(data.Path().string(), "GameHiddenObjects", "1280x720", c.args);
    game.Step(30);
    const OrderedJson s = game.State();
    EXPECT_EQ(s["scene"], "GameHiddenObjects");
    // The case without arguments has no names to compare: it pins only level 0 and that a level is
    // running.
    if (c.pack) {
      EXPECT_EQ(s["content"]["selection"]["pack"], c.pack);
    }
    if (c.gameplay) {
      EXPECT_EQ(s["content"]["selection"]["gameplay"], c.gameplay);
    }
    EXPECT_EQ(s["content"]["selection"]["level"], c.level);
    // The state's level is an object while a level is open and null in the main menu.
    EXPECT_TRUE(s["level"].is_object());
  }
}

// A level of each gameplay mode opened with select and won by tapping what objects lists; state
// follows the finds and reports the win; the progress file holds each level.
TEST(GameCommandsTest, EveryGameplayModeIsWonFromTheObjectsList) {
  // Declared outside the block below, so the folder is still there when the progress file is read
  // after the Player is destroyed.
  peeklet::test::TempFolder data("peeklet-gamecmd");
  struct Mode {
    const char* pack;
    const char* gameplay;
  } modes[] = {{"park", "word"},
               {"park", "picture"},
               {"park", "collector"},
               {"park", "challenge"},
               {"bonus", "bonus"}};
  {
    Player game(data.Path().string());
    ASSERT_TRUE(game.WaitIdle());
    for (const Mode& m : modes) {
      SCOPED_TRACE(m.gameplay);
      const OrderedJson sel =
          game.Send({{"cmd", "select"}, {"pack", m.pack}, {"gameplay", m.gameplay}, {"level", 0}});
      EXPECT_TRUE(sel["name"].is_string());
      game.Step(5);
      ASSERT_TRUE(game.WaitIdle());
      game.ClosePrompts();
      OrderedJson s = game.State();
      ASSERT_EQ(s["scene"], "GameHiddenObjects");
      EXPECT_EQ(s["content"]["selection"]["pack"], m.pack);
      EXPECT_EQ(s["content"]["selection"]["gameplay"], m.gameplay);
      EXPECT_EQ(s["content"]["selection"]["level"], 0);
      ASSERT_TRUE(s["level"].is_object());
      const int total = s["level"]["total"];
      // Also keeps the loop below from passing without a tap on an empty level.
      ASSERT_GE(total, 3);
      EXPECT_EQ(s["level"]["found"], 0);
      EXPECT_EQ(s["level"]["over"], false);
      // found is the count expected after this pass's tap. With 5 objects, the third pass must
      // list 5 - 3 + 1 = 3 hidden ones before it taps.
      for (int found = 1; found <= total; ++found) {
        const OrderedJson objects = game.Objects();
        // Points into this pass's objects, so it must not be kept for the next pass.
        const OrderedJson* next = nullptr;
        int hidden = 0;
        for (const auto& o : objects) {
          if (o["kind"] != "hiddenObject") continue;
          ++hidden;
          // Takes the first visible object but does not leave the loop, because the hidden ones
          // are still being counted.
          if (!next && o["visible"] == true) next = &o;
        }
        ASSERT_EQ(hidden, total - found + 1) << "a tap did not find its object";
        ASSERT_TRUE(next) << objects.dump();
        game.TapAt(*next);
        game.Step(2);
        EXPECT_EQ(game.State()["level"]["found"], found);
      }
      game.Step(60);
      s = game.State();
      EXPECT_EQ(s["level"]["over"], true);
      EXPECT_EQ(s["level"]["won"], true);
      EXPECT_GT(s["level"]["score"].get<int>(), 0);
      // The end screen's next button marks the level done and moves on.
      const OrderedJson* next = nullptr;
      const OrderedJson objects = game.Objects();
      for (const auto& o : objects)
        if (o["kind"] == "button" && o["name"] == "BtnNext") next = &o;
      ASSERT_TRUE(next) << objects.dump();
      // The count of done levels at the end of the test depends on this tap. The game then changes
      // scene, so prompts are closed and idle is awaited before the next mode is selected.
      game.TapAt(*next);
      game.Step(10);
      game.ClosePrompts();
      ASSERT_TRUE(game.WaitIdle());
    }
    // Every save of the run (start-up, scene changes, five levels) was written and synced off the
    // frame thread.
    const OrderedJson files = game.State()["files"];
    // Lower bounds, since the number of saves outside the five levels is not fixed. The
    // frame-thread counts must be exactly zero.
    EXPECT_GE(files["writes"].get<int>(), 5) << files.dump();
    EXPECT_GE(files["fsyncs"].get<int>(), 10) << files.dump();
    EXPECT_EQ(files["frameThreadWrites"], 0) << files.dump();
    EXPECT_EQ(files["frameThreadFsyncs"], 0) << files.dump();
  }
  const std::string text = ReadText(data.Path() / "hogprogress.json");
  // With exceptions off, broken text gives a value that is not an object, and the next line then
  // fails with the text shown.
  const OrderedJson progress = OrderedJson::parse(text, nullptr, false);
  ASSERT_TRUE(progress.is_object()) << text;
  int done = 0;
  // A std::function, because the lambda calls itself by name. It visits the whole tree, so the
  // count does not depend on how deep the file nests its levels.
  std::function<void(const OrderedJson&)> walk = [&](const OrderedJson& j) {
    // The order of the tests matters: the keys and a non-empty array have to be established before
    // the const lookups that rely on them.
    if (j.is_object() && j.contains("gameMode") && j.contains("levels") && !j["levels"].empty() &&
        j["levels"][0] == true)
      ++done;
    if (j.is_structured())
      for (const auto& v : j) walk(v);
  };
  walk(progress);
  // One first level done for each of the five modes played.
  EXPECT_EQ(done, 5) << text;
}

// The data folder removed while the game runs: at the next save every save file is there again,
// written from what the game holds (the arcade's best score too, which is saved only at a new best).
TEST(GameCommandsTest, SaveFilesLostWithTheFolderAreWrittenAgain) {
  peeklet::test::TempFolder data("peeklet-gamecmd-lost");
  // A subfolder, so the test can delete the game's whole data folder while the temporary one
  // around it stays.
  const std::filesystem::path dir = data.Path() / "data";
  Player game(dir.string());
  ASSERT_TRUE(game.WaitIdle());
  const char* files[] = {"hogprogress.json", "peekletprogress.json", "arcadesplat.json"};
  std::map<std::string, std::string> before;
  for (const char* f : files) {
    // Must not be empty: a missing file also reads as empty, and the comparison at the end would
    // then pass with nothing written.
    before[f] = ReadText(dir / f);
    ASSERT_FALSE(before[f].empty()) << f;
  }
  std::filesystem::remove_all(dir);
  game.Send({{"cmd", "load"}, {"scene", "Splat"}});  // a scene change saves the kids settings
  game.Step(30);
  // Files are written off the frame thread, so wait up to 100 frames for none to be pending. If
  // that runs out, the comparison below decides.
  for (int i = 0; i < 100 && game.State()["files"]["pending"] != 0; ++i) game.Step(1);
  for (const char* f : files) EXPECT_EQ(ReadText(dir / f), before[f]) << f;
}

// Zoomed in and panned, on every screen shape: each hidden object objects lists as visible is
// found by a tap at its listed point, and some are out of sight; zoomed out again, the rest are
// all listed visible and found the same way.
TEST(GameCommandsTest, ListedPointsFindTheirObjectsZoomedAtEveryScreenShape) {
  // Width to height of about 1.78, 1.33 and 2.17.
  for (const char* size : {"1920x1080", "1024x768", "2340x1080"}) {
    SCOPED_TRACE(size);
    peeklet::test::TempFolder data("peeklet-gamecmd-zoom");
    Player game(data.Path().string(), "Menu", size);
    ASSERT_TRUE(game.WaitIdle());
    game.Send({{"cmd", "select"}, {"pack", "park"}, {"gameplay", "picture"}, {"level", 0}});
    game.Step(5);
    ASSERT_TRUE(game.WaitIdle());
    game.ClosePrompts();
    // Returns a copy of the button's entry, or null if none is listed, which the is_object check
    // after the first lookup catches.
    auto button = [&](const std::string& name) {
      for (const auto& o : game.Objects())
        if (o["kind"] == "button" && o["name"] == name) return o;
      return OrderedJson();
    };
    // Asks the game anew on each call, so the result shows the finds made so far.
    auto hidden = [&](bool visibleOnly) {
      std::vector<OrderedJson> out;
      for (const auto& o : game.Objects())
        if (o["kind"] == "hiddenObject" && (!visibleOnly || o["visible"] == true)) out.push_back(o);
      return out;
    };
    // Counts by name because objects of a level can share one: a hit on one of three must leave
    // two, not none.
    auto named = [](const std::vector<OrderedJson>& list, const OrderedJson& name) {
      return std::count_if(list.begin(), list.end(), [&](const OrderedJson& o) { return o["name"] == name; });
    };
    // Taps every object listed visible, one by one; how many were found.
    auto findVisible = [&]() {
      int found = 0;
      // The list is fetched again after each tap, so a found object is not tapped twice.
      for (std::vector<OrderedJson> seen = hidden(true); !seen.empty(); seen = hidden(true)) {
        const OrderedJson target = seen.front();
        const auto before = named(hidden(false), target["name"]);
        game.TapAt(target);
        game.Step(2);
        EXPECT_EQ(named(hidden(false), target["name"]), before - 1) << "missed " << target.dump();
        // The expectation above only records a miss. Without this break the same object would stay
        // first in the list and be tapped forever.
        if (named(hidden(false), target["name"]) != before - 1) break;
        ++found;
      }
      return found;
    };
    const int total = game.State()["level"]["total"];
    const OrderedJson zoom = button("BtnZoom");
    ASSERT_TRUE(zoom.is_object());
    game.TapAt(zoom);
    game.Step(30);
    ASSERT_EQ(game.State()["level"]["isZoomed"], true);
    // a pan to the right and a little up
    const float w = static_cast<float>(std::stoi(size));
    game.Send({{"cmd", "drag"}, {"from", {w * 0.4f, 400}}, {"to", {w * 0.6f, 460}}});
    game.Step(60);
    const int zoomed = findVisible();
    EXPECT_GT(zoomed, 0);
    EXPECT_LT(zoomed, total) << "zoomed in, every object was in sight";
    // Looked up again, so the tap goes to the point where the button is listed now.
    game.TapAt(button("BtnZoom"));
    game.Step(30);
    ASSERT_EQ(game.State()["level"]["isZoomed"], false);
    // Counted before findVisible uses the list up. With 10 objects and 3 found while zoomed, 7
    // must be in sight here.
    EXPECT_EQ(static_cast<int>(hidden(true).size()), total - zoomed);
    EXPECT_EQ(findVisible(), total - zoomed);
    game.Step(60);
    EXPECT_EQ(game.State()["level"]["won"], true);
  }
}

// Every built-in level in every gameplay mode, foreground and all, is won by tapping the points
// objects lists.
TEST(GameCommandsTest, EveryBuiltInLevelIsWonFromTheObjectsList) {
  // Parsed with exceptions on, so a broken catalogue ends the test here.
  const OrderedJson catalogue =
      OrderedJson::parse(ReadText(std::string(PEEKLET_SOURCE_DIR) + "/assets/data/patches/patches.json"));
  peeklet::test::TempFolder data("peeklet-gamecmd-all");
  Player game(data.Path().string());
  ASSERT_TRUE(game.WaitIdle());
  int levels = 0;
  // Walks the first patch, and the first game of each of its packs.
  for (const auto& hog : catalogue["patches"][0]["hogs"]) {
    for (const auto& gp : hog["games"][0]["gamePlays"]) {
      for (std::size_t i = 0; i < gp["levels"].size(); ++i) {
        const std::string where = hog["id"].get<std::string>() + "/" + gp["mode"].get<std::string>() + "/" +
                                  gp["levels"][i]["name"].get<std::string>();
        SCOPED_TRACE(where);
        game.Send({{"cmd", "level"}, {"pack", hog["id"]}, {"gameplay", gp["mode"]}, {"level", i}});
        game.Step(3);
        game.ClosePrompts();
        const int total = game.State()["level"]["total"];
        // Checks the game against the catalogue: a level must hold as many objects as the file
        // lists for it.
        ASSERT_EQ(total, static_cast<int>(gp["levels"][i]["items"].size()));
        for (int found = 1; found <= total; ++found) {
          const OrderedJson objects = game.Objects();
          const OrderedJson* next = nullptr;
          for (const auto& o : objects)
            if (!next && o["kind"] == "hiddenObject") next = &o;
          // Here next is the first hidden object whether visible or not, so one that cannot be
          // reached fails the test instead of being passed over for another.
          ASSERT_TRUE(next && (*next)["visible"] == true) << "no point reaches " << objects.dump();
          game.TapAt(*next);
          game.Step(2);
          ASSERT_EQ(game.State()["level"]["found"], found) << "the listed point missed " << next->dump();
        }
        game.Step(40);
        EXPECT_EQ(game.State()["level"]["won"], true);
        ++levels;
      }
    }
  }
  // Guards against a catalogue that gives the loops little or nothing to walk, which would
  // otherwise pass.
  EXPECT_GT(levels, 100);
}

// On levels with a foreground, a tap where it covers an object is a miss ("wrong": the miss
// effect plays, nothing is found); the object's listed point still finds it.
TEST(GameCommandsTest, ATapOnTheForegroundOverAnObjectIsAMiss) {
  const std::string root = PEEKLET_SOURCE_DIR;
  const OrderedJson catalogue = OrderedJson::parse(ReadText(root + "/assets/data/patches/patches.json"));
  // Reads a picture file and decodes it. A file that does not decode gives a default Picture
  // instead of an error. The span only borrows the bytes, so decoding is done before they go out
  // of scope.
  auto alpha = [](const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::span<const std::uint8_t> span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return platform::DecodePicture(span).value_or(platform::Picture{});
  };
  struct Case {
    const char* pack;
    const char* gameplay;
    int level;
  } cases[] = {{"park", "picture", 4},
               {"kitchen", "word", 3},
               {"beach", "challenge", 4},
               {"traditional", "collector", 3}};
  peeklet::test::TempFolder data("peeklet-gamecmd-fg");
  Player game(data.Path().string());
  ASSERT_TRUE(game.WaitIdle());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pack) + " " + c.gameplay);
    OrderedJson level;
    for (const auto& hog : catalogue["patches"][0]["hogs"])
      for (const auto& gp : hog["games"][0]["gamePlays"])
        if (hog["id"] == c.pack && gp["mode"] == c.gameplay) level = gp["levels"][c.level];
    // Still null if the catalogue has no such pack and mode.
    ASSERT_TRUE(level.is_object());
    const platform::Picture fg =
        alpha(root + "/assets/sprites/backgrounds/" + level["fg"].get<std::string>() + ".png");
    // The arithmetic below takes one foreground pixel as one layer unit, with the layer's centre
    // at pixel 960, 540. That holds only for a picture 1920 wide.
    ASSERT_EQ(fg.width, 1920);
    game.Send({{"cmd", "level"}, {"pack", c.pack}, {"gameplay", c.gameplay}, {"level", c.level}});
    game.Step(3);
    game.ClosePrompts();
    // An object with a covered part: a point of its picture under opaque foreground, in layer units.
    const OrderedJson objects = game.Objects();
    OrderedJson target;
    platform::Vec2 screen{};
    for (const auto& it : level["items"]) {
      const platform::Picture obj =
          alpha(root + "/assets/sprites/objects/" + it["img"].get<std::string>() + ".png");
      // r is turned from degrees into radians. w is the side of the object's square, and x and y
      // place its centre relative to the layer's centre, with y up.
      const float r = it["r"].get<float>() * 3.14159265f / 180, w = it["w"], x = it["x"], y = it["y"];
      for (const auto& o : objects) {
        if (o["kind"] != "hiddenObject" || o["name"] != it["name"] || !target.is_null()) continue;
        const float rw = o["rect"]["width"];
        // The listed rect is the upright box around the turned square, whose width is w * (|cos r|
        // + |sin r|): 100 units stay 100 at 90 degrees and become about 141 at 45. Dividing that
        // out leaves the scale alone.
        const float k = rw / (w * (std::fabs(std::cos(r)) + std::fabs(std::sin(r))));  // screen px per unit
        const platform::Vec2 centre{o["rect"]["x"].get<float>() + rw / 2,
                                    o["rect"]["y"].get<float>() + o["rect"]["height"].get<float>() / 2};
        // The catalogue's place for the item, on the 1920 wide screen: x = -200 at a scale of 1 is
        // expected at 760, and 40 pixels of difference are allowed.
        if (std::fabs(centre.x - (960 + x * k)) > 40) continue;  // another object of the same name
        // Samples every 8th pixel of the lower half, from the bottom up: in a picture 128 high,
        // rows 120 down to 72. The first hit ends both loops.
        for (int v = obj.height - 8; v > obj.height / 2 && target.is_null(); v -= 8) {
          for (int u = 8; u < obj.width && target.is_null(); u += 8) {
            // Four bytes a pixel, alpha last: column 3 of row 2 in a picture 10 wide has its alpha
            // at (20 + 3) * 4 + 3 = 95. Below 250 of 255 the object itself is not solid here, so
            // the point would prove nothing.
            if (obj.rgba[(static_cast<std::size_t>(v) * obj.width + u) * 4 + 3] < 250) continue;
            // the picture's point in layer units (y up), turned counter-clockwise
            const float dx = (u / static_cast<float>(obj.width) - 0.5f) * w;
            // Rows count downward, so the sign is the reverse of dx. With w = 200, column 96 and
            // row 96 of a 128 pixel square give dx = 50 and dy = -50. A turn of 90 degrees makes
            // that lx = 50, ly = 50.
            const float dy = (0.5f - v / static_cast<float>(obj.height)) * w;
            const float lx = dx * std::cos(r) - dy * std::sin(r), ly = dx * std::sin(r) + dy * std::cos(r);
            // Back to picture rows, so y and ly are subtracted: x = 100, y = -200, lx = 50, ly =
            // -50 is column 1110, row 790.
            const int px = static_cast<int>(960 + x + lx), py = static_cast<int>(540 - y - ly);
            if (fg.rgba[(static_cast<std::size_t>(py) * fg.width + px) * 4 + 3] < 250) continue;
            target = o;
            // ly is added here, because screen y grows upward, unlike the picture's rows. A centre
            // of 500, 400 with lx = 50, ly = -50 and a scale of 2 gives 600, 300.
            screen = centre + platform::Vec2{lx, ly} * k;
          }
        }
      }
    }
    ASSERT_FALSE(target.is_null()) << "no object of the level is partly covered";
    // The effect must have no sprite yet, so that the sprite seen after the tap can only come from
    // this miss.
    const OrderedJson before = game.Send({{"cmd", "find"}, {"path", scenes::level_path::kWrongFx}});
    EXPECT_TRUE(before["object"]["sprite"].is_null());
    game.Send({{"cmd", "tap"}, {"x", screen.x}, {"y", screen.y}});
    game.Step(2);
    EXPECT_EQ(game.State()["level"]["found"], 0) << "the tap on the foreground found " << target.dump();
    const OrderedJson after = game.Send({{"cmd", "find"}, {"path", scenes::level_path::kWrongFx}});
    EXPECT_FALSE(after["object"]["sprite"].is_null()) << "no miss effect";
    // The same object at its listed point. That it is found now shows the foreground caused the
    // miss, not an object that could not be found.
    game.TapAt(target);
    game.Step(2);
    EXPECT_EQ(game.State()["level"]["found"], 1);
  }
}

// Bad arguments get an error answer naming the problem; the game goes on.
TEST(GameCommandsTest, BadArgumentsAreErrorAnswers) {
  peeklet::test::TempFolder data("peeklet-gamecmd-bad");
  Player game(data.Path().string());
  ASSERT_TRUE(game.WaitIdle());
  // Covers unknown names, levels out of range or fractional, values of the wrong type, missing
  // keys and amounts that are too small or too large.
  const OrderedJson cases[] = {
      {{"cmd", "select"}, {"pack", "nowhere"}, {"gameplay", "word"}},
      {{"cmd", "select"}, {"pack", "park"}, {"gameplay", "juggling"}},
      {{"cmd", "select"}, {"pack", "park"}, {"gameplay", "word"}, {"level", 9999}},
      {{"cmd", "select"}, {"pack", "park"}, {"gameplay", "word"}, {"level", -1}},
      {{"cmd", "select"}, {"pack", "park"}, {"gameplay", "word"}, {"level", 0.5}},
      {{"cmd", "select"}, {"pack", "park"}, {"gameplay", "word"}, {"game", "nogame"}},
      {{"cmd", "select"}, {"pack", 3}, {"gameplay", "word"}},
      {{"cmd", "select"}, {"gameplay", "word"}},
      {{"cmd", "monkey"}},
      {{"cmd", "monkey"}, {"taps", -1}},
      {{"cmd", "monkey"}, {"taps", 100000}, {"frames", 600}},
      {{"cmd", "monkey"}, {"taps", 10}, {"seed", "x"}},
      {{"cmd", "monkey"}, {"taps", 10}, {"frames", 0}},
      {{"cmd", "log"}, {"lines", 1e9}},
      {{"cmd", "log"}, {"lines", "all"}},
  };
  for (const OrderedJson& c : cases) {
    // Try hands back the refusal, so that the answer itself can be checked.
    const OrderedJson a = game.Try(c);
    EXPECT_EQ(a["ok"], false) << c.dump() << " -> " << a.dump();
    EXPECT_TRUE(a["error"].is_string()) << a.dump();
  }
  const OrderedJson s = game.State();
  EXPECT_EQ(s["scene"], "Menu") << "a refused select changed the scene";
  EXPECT_TRUE(s["level"].is_null());
  const OrderedJson log = game.Send({{"cmd", "log"}, {"lines", 5}});
  // The number of lines asked for is a limit, so a shorter log is fine.
  EXPECT_LE(log["lines"].size(), 5u);
  EXPECT_TRUE(log["errors"].is_number());
}

// Random taps over every scene: the main menu, the level menu, a level and the arcade. Nothing
// logs an error, and no link is opened without a correct gate answer.
TEST(GameCommandsTest, MonkeyOverEveryScene) {
  peeklet::test::TempFolder data("peeklet-gamecmd-monkey");
  Player game(data.Path().string());
  ASSERT_TRUE(game.WaitIdle());
  int seed = 11;
  // Each run takes the next seed, 11 to 14 over the four scenes, and a failure prints it. The name
  // passed in only labels the trace.
  auto run = [&](const char* where) {
    SCOPED_TRACE(where);
    game.ClosePrompts();
    const OrderedJson a = game.Send({{"cmd", "monkey"}, {"taps", 500}, {"seed", seed}, {"frames", 6}});
    EXPECT_EQ(a["errors"], 0) << "seed " << seed << ": " << a.dump();
    // Not compared with the scene the run began in, since random taps may well have led to another
    // one.
    EXPECT_TRUE(a["scene"].is_string());
    ++seed;
  };
  run("Menu");
  game.Send({{"cmd", "load"}, {"scene", "MenuHiddenObjects"}});
  game.Step(60);
  run("MenuHiddenObjects");
  // The taps may have left a scene change under way, so let it finish before asking for the next
  // scene.
  ASSERT_TRUE(game.WaitIdle());
  game.Send({{"cmd", "select"}, {"pack", "park"}, {"gameplay", "picture"}});
  game.Step(90);
  run("GameHiddenObjects");
  ASSERT_TRUE(game.WaitIdle());
  game.Send({{"cmd", "load"}, {"scene", "Splat"}});
  game.Step(60);
  run("Splat");
  // Read once at the end, for the links of all four runs. No links at all is a pass too.
  const OrderedJson urls = game.Send({{"cmd", "urls"}})["urls"];
  for (const auto& u : urls) EXPECT_EQ(u["throughGate"], true) << u.dump();
}

}  // namespace
