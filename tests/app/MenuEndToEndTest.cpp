#include <gtest/gtest.h>

#include <string>

#include "platform/json/JsonText.h"
#include "scenes/GameHiddenObjects.h"
#include "scenes/MenuHiddenObjectsScene.h"
#include "scenes/MenuScene.h"
#include "scenes/engine/SystemTemplates.h"
#include "support/GameDriver.h"
#include "support/TempFolder.h"

namespace {

using platform::OrderedJson;

// The real game from start-up, driven as a player would through the automation interface.
class MenuPlayer : public peeklet::test::GameDriver {
 public:
  explicit MenuPlayer(const std::string& dataDir) : GameDriver(Args(dataDir)) {}
  void Tap(const std::string& path, int frames = 30) { GameDriver::Tap(path, frames); }
  std::string Sprite(const std::string& path) {
    const OrderedJson o = Find(path);
    return o.is_object() && o["sprite"].is_string() ? o["sprite"].get<std::string>() : "";
  }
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
  for (int i = 0; i < 30 && p.PictureObjects().empty(); ++i) p.Step(10);  // the level sets itself up

  const std::size_t count = p.PictureObjects().size();
  ASSERT_GE(count, 3u);
  for (std::size_t i = 0; i < count; ++i) {
    std::vector<OrderedJson> left = p.PictureObjects();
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
  EXPECT_FALSE(p.PictureObjects().empty()) << "the next level has its objects";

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
