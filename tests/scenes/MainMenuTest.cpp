#include <gtest/gtest.h>

#include "audio/KAudioSystem.h"
#include "audio/KBgmManager.h"
#include "audio/KSfxManager.h"
#include "kids/PLMenuController.h"
#include "kids/PLMenuScrMain.h"
#include "kids/PLParentalSystem.h"
#include "kids/PLSystem.h"
#include "platform/os/UrlOpener.h"
#include "scenes/MenuFixture.h"
#include "scenes/MenuScene.h"

using namespace Velgra::Peeklet;

namespace peeklet::test {
namespace {

class MainMenuTest : public MenuFixture {
 protected:
  PLMenuController* Menu() { return world.FindAll<PLMenuController>().front(); }
  PLSystem* App() { return Kibero::Core::KEngine::Instance()->GetSystem<PLSystem>(); }
  float Y(const std::string& button) {
    return platform::RectTransform::Of(
               world.Find(std::string(scenes::menu_path::kMainButtons) + "/" + button))
        ->AnchoredPosition()
        .y;
  }
};

// Each switch flips its setting at once and shows it again when the menu is entered anew.
TEST_F(MainMenuTest, SwitchesWriteTheirSettingAndKeepItAcrossAVisit) {
  Offline();
  Boot();
  Step(150);
  struct Case {
    const char* button;
    bool (PLSystem::*read)() const;
  } cases[] = {{scenes::menu_path::kMusicSwitch, &PLSystem::IsBgmOn},
               {scenes::menu_path::kSoundSwitch, &PLSystem::IsSfxOn}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    auto* toggle = world.Find(c.button)->GetComponent<Velgra::VGBtnToggle>();
    EXPECT_TRUE((App()->*c.read)());
    Tap(c.button);
    EXPECT_FALSE((App()->*c.read)());
    EXPECT_FALSE(toggle->IsOn.Value());
    EXPECT_EQ(toggle->GetComponent<platform::Image>()->GetSprite(), toggle->spriteOff);
  }
  auto* audio = Kibero::Core::KEngine::Instance()->GetSystem<Kibero::Audio::KAudioSystem>();
  EXPECT_EQ(audio->GetManager<Kibero::Audio::KBgmManager>()->Volume(), 0.0f);  // the music stops at once
  EXPECT_EQ(audio->GetManager<Kibero::Audio::KSfxManager>()->Volume(), 0.0f);

  world.LoadScene("MenuHiddenObjects");
  ASSERT_TRUE(WaitScene("MenuHiddenObjects"));
  world.LoadScene("Menu");
  ASSERT_TRUE(WaitScene("Menu"));
  for (const Case& c : cases) {
    auto* toggle = world.Find(c.button)->GetComponent<Velgra::VGBtnToggle>();
    EXPECT_FALSE(toggle->IsOn.Value()) << c.button;
    EXPECT_EQ(toggle->GetComponent<platform::Image>()->GetSprite(), toggle->spriteOff) << c.button;
  }
  Tap(scenes::menu_path::kMusicSwitch);
  EXPECT_TRUE(App()->IsBgmOn());
}

// Three buttons rise one after another, half a second apart: the last starts at 1.5 s and lands
// at 1.8 s, where it bursts into stars.
TEST_F(MainMenuTest, ButtonsRiseOneAfterAnotherAndLandWithStars) {
  Offline();
  Boot();  // one frame: the screen was set up at its start
  auto* screen = world.FindAll<PLMenuScrMain>().front();
  ASSERT_EQ(screen->animatedObjects.size(), 3u);
  // a burst playing where the button is
  auto starsAt = [&](const std::string& button) {
    auto c =
        platform::RectTransform::Of(world.Find(std::string(scenes::menu_path::kMainButtons) + "/" + button))
            ->GetWorldCorners();
    const platform::Vec2 centre{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    for (auto* e : world.FindAll<platform::ParticleEmitter>()) {
      const platform::Vec3 p = e->transform().Position();
      if (e->gameObject()->ActiveInHierarchy() && platform::Vec2::Distance({p.x, p.y}, centre) < 2)
        return true;
    }
    return false;
  };
  auto at = [&](float seconds) {
    Step(static_cast<int>(seconds / kDt + 0.5f) - static_cast<int>(world.FrameCount()));
  };
  at(1.45f);
  EXPECT_EQ(Y("BtnPlay"), 5.0f);
  EXPECT_EQ(Y("BtnArcade"), 5.0f);
  EXPECT_EQ(Y("BtnMoreGames"), -300.0f);  // still waiting below the screen
  EXPECT_FALSE(starsAt("BtnMoreGames"));
  at(1.65f);  // half-way along its curve
  EXPECT_GT(Y("BtnMoreGames"), -300.0f);
  EXPECT_LT(Y("BtnMoreGames"), 5.0f);
  at(1.85f);  // landed
  EXPECT_EQ(Y("BtnMoreGames"), 5.0f);
  EXPECT_TRUE(starsAt("BtnMoreGames"));
}

TEST_F(MainMenuTest, MiniGameChoiceLeadsToTheArcadeAndBack) {
  Offline();
  Boot();
  Step(150);
  Tap(scenes::menu_path::kArcade);
  Step(40);
  EXPECT_TRUE(world.Find(scenes::menu_path::kMini)->ActiveInHierarchy());
  EXPECT_FALSE(world.Find(scenes::menu_path::kMain)->ActiveInHierarchy());
  Tap(scenes::menu_path::kMiniBack);
  Step(40);
  EXPECT_TRUE(world.Find(scenes::menu_path::kMain)->ActiveInHierarchy());
  Tap(scenes::menu_path::kArcade);
  Step(40);
  Tap(scenes::menu_path::kMiniSplat);
  EXPECT_TRUE(WaitScene("Splat"));
}

// More games leaves the app: nothing opens until a grown-up answers the gate.
TEST_F(MainMenuTest, MoreGamesOpensTheGateAndNoLink) {
  Offline();
  Boot();
  Step(150);
  platform::UrlOpener::ClearRequests();
  Tap(scenes::menu_path::kMoreGames);
  Step(30);
  auto* gate = Kibero::Core::KEngine::Instance()->GetSystem<PLParentalSystem>();
  EXPECT_TRUE(gate->IsOpen());
  for (const auto& r : platform::UrlOpener::Requests()) EXPECT_FALSE(r.opened) << r.url;
}

}  // namespace
}  // namespace peeklet::test
