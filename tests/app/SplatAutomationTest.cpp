#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "scenes/MenuScene.h"
#include "scenes/SplatScene.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using peeklet::test::GameProcess;
using platform::OrderedJson;

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// Every object of the tree (as the automation "tree" answer gives it) that f accepts.
void Collect(const OrderedJson& node, const std::function<bool(const OrderedJson&)>& f,
             std::vector<OrderedJson>& out) {
  if (f(node)) out.push_back(node);
  if (node.contains("children"))
    for (const auto& c : node["children"]) Collect(c, f, out);
}

// From the main menu through its mini-game choice into the splat game.
void EnterSplatFromMenu(GameProcess& game) {
  game.Send({{"cmd", "step"}, {"frames", 240}});  // the menu's buttons have risen into place
  ASSERT_EQ(game.Send({{"cmd", "scene"}})["scene"], "Menu");
  ASSERT_TRUE(game.Send({{"cmd", "tap"}, {"path", scenes::menu_path::kArcade}})["ok"]);
  game.Send({{"cmd", "step"}, {"frames", 60}});
  ASSERT_TRUE(game.Send({{"cmd", "tap"}, {"path", scenes::menu_path::kMiniSplat}})["ok"]);
  for (int i = 0; i < 60 && game.Send({{"cmd", "scene"}})["scene"] != "Splat"; ++i)
    game.Send({{"cmd", "step"}, {"frames", 5}});
  ASSERT_EQ(game.Send({{"cmd", "scene"}})["scene"], "Splat");
}

std::string TextAt(GameProcess& game, const std::string& path) {
  OrderedJson a = game.Send({{"cmd", "find"}, {"path", path}});
  return a.value("found", false) ? a["object"].value("text", std::string()) : std::string("<missing>");
}

// The real game: from the menu into the splat game, tap flying pictures where they are on the
// screen, let it end, find the best score in its file, start the app again and see it shown.
TEST(SplatAutomation, TappedScoreBecomesTheBestScoreAndIsShownAfterARestart) {
  const std::string program = (fs::path(PEEKLET_BINARY_DIR) / "peeklet").string();
  ASSERT_TRUE(fs::exists(program)) << "build the peeklet target first";
  peeklet::test::TempFolder temp("splat-automation");
  const std::string dataDir = (temp.Path() / "data").string();
  const std::vector<std::string> args = {"--size", std::to_string(kWidth) + "x" + std::to_string(kHeight),
                                         "--data-dir", dataDir};
  int score = 0;
  {
    GameProcess game(program, args);
    ASSERT_TRUE(game.Running());
    EnterSplatFromMenu(game);
    ASSERT_TRUE(game.Send({{"cmd", "step"}, {"frames", 240}})["ok"]);  // past the countdown

    int taps = 0;
    for (int round = 0; round < 8; ++round) {
      std::vector<OrderedJson> flyers;
      const OrderedJson tree = game.Send({{"cmd", "tree"}});
      for (const auto& root : tree["roots"])
        Collect(
            root,
            [](const OrderedJson& n) {
              if (n.value("name", "") != "Flyer" || !n.value("active", false) || n["rect"].is_null())
                return false;
              const auto& r = n["rect"];
              const double cx = r["x"].get<double>() + r["width"].get<double>() / 2;
              return cx > 40 && cx < kWidth - 40;
            },
            flyers);
      for (const auto& f : flyers) {
        const auto& r = f["rect"];
        OrderedJson tap = {{"cmd", "tap"},
                           {"x", r["x"].get<double>() + r["width"].get<double>() / 2},
                           {"y", r["y"].get<double>() + r["height"].get<double>() / 2}};
        ASSERT_TRUE(game.Send(tap)["ok"]);
        ++taps;
      }
      game.Send({{"cmd", "step"}, {"frames", 45}});
    }
    ASSERT_GT(taps, 3);
    score = std::stoi(TextAt(game, scenes::splat_path::kScoreValue));
    EXPECT_GE(score, taps);  // every tap scored (bonus pictures score more)

    game.Send({{"cmd", "step"}, {"frames", 3600}});
    EXPECT_TRUE(game.Send({{"cmd", "find"}, {"path", scenes::splat_path::kEnd}})["object"]["active"]);
    EXPECT_EQ(TextAt(game, std::string(scenes::splat_path::kEndScores) + "/Score"), std::to_string(score));
    // saved as soon as the game ended, before anyone leaves the scene
    EXPECT_EQ(peeklet::test::ReadFile(fs::path(dataDir) / "arcadesplat.json"),
              "{\"highScore\":" + std::to_string(score) + "}");
    // and the way back
    game.Send({{"cmd", "step"}, {"frames", 30}});
    ASSERT_TRUE(game.Send({{"cmd", "tap"}, {"path", scenes::splat_path::kEndHome}})["ok"]);
    game.Send({{"cmd", "step"}, {"frames", 120}});
    EXPECT_EQ(game.Send({{"cmd", "scene"}})["scene"], "Menu");
    EXPECT_EQ(game.Quit(), 0);
  }
  {
    GameProcess game(program, args);
    EnterSplatFromMenu(game);
    EXPECT_EQ(TextAt(game, scenes::splat_path::kBestValue), std::to_string(score));
    EXPECT_EQ(TextAt(game, scenes::splat_path::kScoreValue), "0");
    EXPECT_EQ(game.Quit(), 0);
  }
}

}  // namespace
