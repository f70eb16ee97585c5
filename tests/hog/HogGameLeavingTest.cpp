#include <gtest/gtest.h>

#include <string>

#include "ads/KAdSystem.h"
#include "content/HogSystem.h"
#include "core/KEngine.h"
#include "hog/HogGameController.h"
#include "hog/HogGameObject.h"
#include "platform/ads/AdNetwork.h"
#include "support/LevelFixture.h"

using namespace Velgra::Hog;
using peeklet::test::LevelFixture;

namespace {

void WinAndShowEnd(LevelFixture& f, HogGameController& gc) {
  for (auto* obj : std::vector<HogGameObject*>(gc.HiddenObjects())) f.TapObject(obj);
  f.StepSeconds(1.2f);  // end delay and the screen's entrance
}

// Waits for the scene change behind the curtain; true when a new scene `name` is there.
bool ArrivesAt(LevelFixture& f, const std::string& name, platform::Ref<HogGameController> old) {
  for (int i = 0; i < 600; ++i) {
    f.Step();
    if (old || f.ActiveScene() != name) continue;
    return name != "GameHiddenObjects" || (f.Gc() && f.Gc()->IsPlayable());
  }
  return false;
}

TEST(HogGameLeavingTest, NextAfterAWinMarksTheLevelDoneAndStartsTheNextOne) {
  LevelFixture f;
  ASSERT_TRUE(f.SelectBundled("park", "picture", 0));
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  platform::Ref<HogGameController> playing(gc);  // null once the scene has changed
  WinAndShowEnd(f, *gc);
  auto* ads = Kibero::Core::KEngine::Instance()->GetSystem<Kibero::Ads::KAdSystem>();
  // The first interstitial loads a while after start-up.
  for (int i = 0; i < 60 * 60 && !ads->IsAvailable(Kibero::Ads::AdType::Interstitial); ++i) f.Step();
  ASSERT_TRUE(ads->IsAvailable(Kibero::Ads::AdType::Interstitial));
  // Two quick taps on "next": the level after the next one must not be marked done.
  f.Tap("Canvas/Screens/Screen_end/Box/Buttons/BtnNext");
  f.Tap("Canvas/Screens/Screen_end/Box/Buttons/BtnNext");
  // Leaving offers an interstitial: the simulated test ad is up and can be closed.
  const platform::ads::ShownAd* ad = platform::ads::AdNetwork::Get().Showing();
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->kind, platform::ads::FullScreenKind::Interstitial);
  f.StepSeconds(ad->closeDelay + 0.1f);
  EXPECT_TRUE(platform::ads::AdNetwork::Get().CloseShownAd());
  ASSERT_TRUE(ArrivesAt(f, "GameHiddenObjects", playing));
  EXPECT_EQ(f.Content().SelectedLevelIndex(), 1);
  auto gameplay = f.Content().SelectedGameplay();
  EXPECT_TRUE(f.Content().IsLevelDone(*gameplay, 0));
  EXPECT_FALSE(f.Content().IsLevelDone(*gameplay, 1));
  EXPECT_NE(f.ProgressFile().find("park"), std::string::npos);
  EXPECT_EQ(f.Gc()->CurLevel()->name, gameplay->levels[1]->name);
}

TEST(HogGameLeavingTest, NextAfterTheLastLevelGoesBackToTheMenu) {
  LevelFixture f;
  f.SelectOwn("park", "picture", LevelFixture::Row(2), 2, 1);
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  platform::Ref<HogGameController> playing(gc);  // null once the scene has changed
  WinAndShowEnd(f, *gc);
  gc->NextLevel();
  ASSERT_TRUE(ArrivesAt(f, "MenuHiddenObjects", playing));
  EXPECT_EQ(f.Content().SelectedLevelIndex(), 1);
}

TEST(HogGameLeavingTest, ReplayAfterALossReplaysTheSameLevelAndMarksItDone) {
  LevelFixture f;
  ASSERT_TRUE(f.SelectBundled("traditional", "word", 2));
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  platform::Ref<HogGameController> playing(gc);  // null once the scene has changed
  f.StepSeconds(361.5f);
  f.Tap("Canvas/Screens/Screen_end/Box/Buttons/BtnReplay");
  ASSERT_TRUE(ArrivesAt(f, "GameHiddenObjects", playing));
  EXPECT_EQ(f.Content().SelectedLevelIndex(), 2);
  EXPECT_TRUE(f.Content().IsLevelDone(*f.Content().SelectedGameplay(), 2));
}

TEST(HogGameLeavingTest, HomeMarksTheLevelDoneAndGoesToTheMenu) {
  LevelFixture f;
  ASSERT_TRUE(f.SelectBundled("park", "word", 3));
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  platform::Ref<HogGameController> playing(gc);  // null once the scene has changed
  WinAndShowEnd(f, *gc);
  f.Tap("Canvas/Screens/Screen_end/Box/Buttons/BtnHome");
  ASSERT_TRUE(ArrivesAt(f, "MenuHiddenObjects", playing));
  EXPECT_TRUE(f.Content().IsLevelDone(*f.Content().SelectedGameplay(), 3));
}

// Nothing selected, or a mode the rule tables do not know: the level says why and goes back.
TEST(HogGameLeavingTest, ARefusedSelectionReturnsToTheMenu) {
  for (const char* mode : {"", "hopscotch"}) {
    SCOPED_TRACE(mode);
    LevelFixture f;
    if (*mode)
      f.SelectOwn("park", mode, LevelFixture::Row(3));
    else
      f.Content().ClearSelected();
    EXPECT_FALSE(f.Load());
    platform::Ref<HogGameController> playing(f.Gc());
    ASSERT_TRUE(playing);
    EXPECT_TRUE(playing->HiddenObjects().empty());
    EXPECT_TRUE(ArrivesAt(f, "MenuHiddenObjects", playing));
  }
}

}  // namespace
