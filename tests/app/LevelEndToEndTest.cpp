#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/json/JsonText.h"
#include "scenes/GameHiddenObjects.h"
#include "support/GameDriver.h"
#include "support/TempFolder.h"

namespace {

using json = platform::OrderedJson;

// The real game, headless, driven through its automation interface on stdin / stdout.
class Game : public peeklet::test::GameDriver {
 public:
  explicit Game(const std::string& dataDir) : GameDriver(Args(dataDir, {"--scene", "MenuHiddenObjects"})) {}
  ~Game() { Quit(); }

  // Closes what the engine's systems show over a level now and then (the rate-us prompt, the promo
  // popup): every active "Close" below the engine is tapped.
  int DismissPopups() {
    json tree = Send({{"cmd", "tree"}});
    std::vector<json> closes;
    std::function<void(const json&)> walk = [&](const json& n) {
      if (!n.value("active", false)) return;
      if (n["name"] == "Close" && n["rect"].is_object()) closes.push_back(n["rect"]);
      for (const auto& c : n["children"]) walk(c);
    };
    for (auto& root : tree["roots"])
      if (root["name"] == "Engine") walk(root);
    for (const json& r : closes) {
      Send({{"cmd", "tap"},
            {"x", r["x"].get<float>() + r["width"].get<float>() / 2},
            {"y", r["y"].get<float>() + r["height"].get<float>() / 2}});
      Step(40);
    }
    return static_cast<int>(closes.size());
  }
};

// A level of every gameplay mode: each object found where it is on the screen and tapped there,
// the end screen, on to the next level; the progress file shows the levels done.
TEST(LevelEndToEndTest, EveryGameplayModeIsPlayedThroughTheAutomationInterface) {
  peeklet::test::TempFolder data("peeklet-e2e");
  {
    int adsClosed = 0;
    Game game(data.Path().string());
    // Start-up: the loader stays up while the patch file is asked for; the first interstitial
    // loads half a minute later (and may show after the run's first minutes).
    game.Step(60 * 35);
    struct Mode {
      const char* hog;
      const char* gameplay;
    } modes[] = {{"park", "word"},
                 {"park", "picture"},
                 {"park", "collector"},
                 {"park", "challenge"},
                 {"bonus", "bonus"}};
    for (const Mode& m : modes) {
      SCOPED_TRACE(m.gameplay);
      json level = game.Send({{"cmd", "select"}, {"pack", m.hog}, {"gameplay", m.gameplay}, {"level", 0}});
      // the level comes in behind the scene loader's curtain
      for (int i = 0; i < 100 && game.Send({{"cmd", "state"}})["showing"]["sceneChange"] == true; ++i)
        game.Step(5);
      game.Step(40);
      game.DismissPopups();
      const std::size_t count = game.PictureObjects().size();
      ASSERT_GE(count, 3u);
      for (std::size_t i = 0; i < count; ++i) {
        // The first object still there: tapped at the centre of its rectangle on the screen.
        std::vector<json> left = game.PictureObjects();
        ASSERT_EQ(left.size(), count - i) << "a tap did not find its object";
        const json& r = left.front()["rect"];
        ASSERT_TRUE(r.is_object()) << left.front().dump();
        float x = r["x"].get<float>() + r["width"].get<float>() / 2;
        float y = r["y"].get<float>() + r["height"].get<float>() / 2;
        game.Send({{"cmd", "tap"}, {"x", x}, {"y", y}});
        game.Step(2);
      }
      EXPECT_TRUE(game.PictureObjects().empty());
      game.Step(60);
      ASSERT_TRUE(game.Active(scenes::level_path::kEndNext));
      game.Send({{"cmd", "tap"}, {"path", scenes::level_path::kEndNext}});
      // Next goes straight on: no interstitial comes between a level and the next one (one that
      // did is closed as soon as it lets itself be, and counted).
      game.Step(10);
      for (int i = 0; i < 60 && game.Active("AdNetwork/TestAd"); ++i) {
        if (game.Active("AdNetwork/TestAd/BtnClose")) {
          game.Send({{"cmd", "tap"}, {"path", "AdNetwork/TestAd/BtnClose"}});
          ++adsClosed;
        }
        game.Step(10);
      }
      EXPECT_FALSE(game.Active("AdNetwork/TestAd"));
      game.Step(120);  // the curtain and the next level
      EXPECT_FALSE(game.Active(scenes::level_path::kEndScreen)) << "still on the end screen";
      EXPECT_FALSE(game.PictureObjects().empty()) << "the next level has objects to find";
    }
    EXPECT_EQ(adsClosed, 0) << "an interstitial came between a level and the next one";
  }
  std::FILE* f = std::fopen((data.Path() / "hogprogress.json").c_str(), "r");
  ASSERT_TRUE(f);
  std::string text;
  for (int c; (c = fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  json progress = json::parse(text, nullptr, false);
  ASSERT_TRUE(progress.is_object()) << text;
  // Level 0 of each played gameplay mode is done, level 1 is not.
  int done = 0;
  std::function<void(const json&)> walk = [&](const json& j) {
    if (j.is_object() && j.contains("gameMode") && j.contains("levels")) {
      const std::string mode = j["gameMode"];
      const auto& levels = j["levels"];
      const bool played = mode == "word" || mode == "picture" || mode == "collector" || mode == "challenge" ||
                          mode == "bonus";
      if (played && !levels.empty() && levels[0].get<bool>()) ++done;
      if (levels.size() > 1) {
        EXPECT_FALSE(levels[1].get<bool>()) << mode;
      }
    }
    if (j.is_object() || j.is_array())
      for (const auto& v : j) walk(v);
  };
  walk(progress);
  EXPECT_EQ(done, 5) << text;
}

}  // namespace
