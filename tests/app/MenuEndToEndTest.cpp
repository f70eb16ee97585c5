#include <gtest/gtest.h>

#include <string>

#include "platform/json/JsonText.h"
#include "scenes/GameHiddenObjects.h"
#include "scenes/MenuHiddenObjectsScene.h"
#include "scenes/MenuScene.h"
#include "scenes/engine/SystemTemplates.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

using platform::OrderedJson;

// The real game from start-up, driven as a player would through the automation interface.
class MenuPlayer {
 public:
  explicit MenuPlayer(const std::string& dataDir)
      : m_game(std::string(PEEKLET_BINARY_DIR) + "/peeklet",
               {"--size", "1920x1080", "--data-dir", dataDir, "--content-url", "http://127.0.0.1:9"}) {}

  OrderedJson Send(const OrderedJson& cmd) {
    OrderedJson a = m_game.Send(cmd);
    EXPECT_TRUE(a.value("ok", false)) << cmd.dump() << " -> " << a.dump();
    return a;
  }
  void Step(int frames) { Send({{"cmd", "step"}, {"frames", frames}}); }
  void Tap(const std::string& path, int frames = 30) {
    Send({{"cmd", "tap"}, {"path", path}});
    Step(frames);
  }
  OrderedJson Find(const std::string& path) { return Send({{"cmd", "find"}, {"path", path}}); }
  bool Active(const std::string& path) {
    OrderedJson f = Find(path);
    return f.value("found", false) && f["object"].value("active", false);
  }
  std::string Sprite(const std::string& path) {
    OrderedJson f = Find(path);
    return f["object"]["sprite"].is_string() ? f["object"]["sprite"].get<std::string>() : "";
  }
  // Steps until the scene is active and its curtain has lifted.
  bool WaitScene(const std::string& name) {
    for (int i = 0; i < 120; ++i) {
      if (Send({{"cmd", "scene"}})["scene"] == name && !Active(scenes::engine_path::kCurtain)) return true;
      Step(10);
    }
    return false;
  }
  // The hidden objects still in the level's picture, with their screen rectangles.
  std::vector<OrderedJson> Objects() {
    std::vector<OrderedJson> out;
    const OrderedJson tree = Send({{"cmd", "tree"}});
    for (auto& root : tree["roots"]) {
      if (root["name"] != "Canvas") continue;
      for (auto& a : root["children"])
        if (a["name"] == "Viewport")
          for (auto& panel : a["children"])
            for (auto& layer : panel["children"])
              if (layer["name"] == "Objects")
                for (auto& o : layer["children"])
                  if (o.value("active", false)) out.push_back(o);
    }
    return out;
  }
  int Quit() { return m_game.Quit(); }

 private:
  peeklet::test::GameProcess m_game;
};

// Main menu -> pack -> card -> level -> every object tapped -> next -> back -> home.
TEST(MenuEndToEndTest, FromStartUpThroughALevelAndBackHome) {
  peeklet::test::TempFolder data("peeklet-menu-e2e");
  MenuPlayer p(data.Path().string());
  p.Step(150);  // the buttons rise into place
  p.Tap(scenes::menu_path::kPlay, 10);
  ASSERT_TRUE(p.WaitScene("MenuHiddenObjects"));
  p.Step(60);
  p.Tap(std::string(scenes::hog_menu_path::kPackCards) + "/Pack_park", 150);  // the cards rise into place
  EXPECT_EQ(p.Sprite(scenes::hog_menu_path::kGameplayBanner), "sprites/scene_banners/park_1");
  p.Tap(std::string(scenes::hog_menu_path::kGameplayCards) + "/Card_picture", 10);
  ASSERT_TRUE(p.WaitScene("GameHiddenObjects"));
  for (int i = 0; i < 30 && p.Objects().empty(); ++i) p.Step(10);  // the level sets itself up

  const std::size_t count = p.Objects().size();
  ASSERT_GE(count, 3u);
  for (std::size_t i = 0; i < count; ++i) {
    std::vector<OrderedJson> left = p.Objects();
    ASSERT_EQ(left.size(), count - i) << "a tap did not find its object";
    const OrderedJson& r = left.front()["rect"];
    p.Send({{"cmd", "tap"},
            {"x", r["x"].get<float>() + r["width"].get<float>() / 2},
            {"y", r["y"].get<float>() + r["height"].get<float>() / 2}});
    p.Step(2);
  }
  p.Step(90);
  ASSERT_TRUE(p.Active(scenes::level_path::kEndNext));
  p.Tap(scenes::level_path::kEndNext, 180);
  if (p.Active("AdNetwork/TestAd/BtnClose")) p.Tap("AdNetwork/TestAd/BtnClose");
  ASSERT_TRUE(p.WaitScene("GameHiddenObjects"));
  EXPECT_FALSE(p.Objects().empty()) << "the next level has its objects";

  // back to the level menu: it reopens on the pack and the level the player was on
  p.Tap(scenes::level_path::kBackButton, 40);
  if (p.Active(scenes::engine_path::kAlertYes)) p.Tap(scenes::engine_path::kAlertYes, 10);
  ASSERT_TRUE(p.WaitScene("MenuHiddenObjects"));
  p.Step(60);
  EXPECT_TRUE(p.Active(scenes::hog_menu_path::kGameplay));
  EXPECT_EQ(p.Sprite(scenes::hog_menu_path::kGameplayBanner), "sprites/scene_banners/park_2");

  p.Tap(scenes::hog_menu_path::kHome, 10);
  ASSERT_TRUE(p.WaitScene("Menu"));
  EXPECT_EQ(p.Quit(), 0);

  // the level played is saved as done
  const std::string progress = peeklet::test::ReadFile(data.Path() / "hogprogress.json");
  auto doc = platform::ParseJson(progress);
  ASSERT_TRUE(doc);
  bool found = false;
  for (auto& hog : (*doc)["progressHogs"])
    if (hog["id"] == "park")
      for (auto& game : hog["games"])
        for (auto& gp : game["gameplays"])
          if (gp["gameMode"] == "picture") found = gp["levels"][0] == true;
  EXPECT_TRUE(found) << progress;
}

}  // namespace
