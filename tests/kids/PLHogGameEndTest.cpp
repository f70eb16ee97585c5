#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/KAudioSystem.h"
#include "audio/KSfxManager.h"
#include "content/HogSystem.h"
#include "core/KEngine.h"
#include "hog/HogGameController.h"
#include "hog/HogGameObject.h"
#include "kids/PLHogMenuScreenBase.h"
#include "support/LevelFixture.h"

using peeklet::test::LevelFixture;
using Velgra::Hog::HogGameController;
using Velgra::Hog::HogGameObject;

namespace {

const std::string kButtons = std::string(level_path::kEndButtons) + "/";

Kibero::Audio::KSfxManager& Sfx() {
  return *Kibero::Core::KEngine::Instance()
              ->GetSystem<Kibero::Audio::KAudioSystem>()
              ->GetManager<Kibero::Audio::KSfxManager>();
}

int TapsPlaying() {
  int n = 0;
  for (auto* voice : Sfx().CurrentPlaying()) n += voice->AudioName() == "tap";
  return n;
}

void WinAndShowEnd(LevelFixture& f, HogGameController& gc) {
  for (auto* obj : std::vector<HogGameObject*>(gc.HiddenObjects())) f.TapObject(obj);
  f.StepSeconds(1.2f);  // end delay and the screen's entrance
}

// The level menu's screen that is showing once its entrance is over.
std::string MenuScreenShown(LevelFixture& f) {
  for (int i = 0; i < 120; ++i) {
    for (auto* screen : f.world.FindAll<Velgra::Peeklet::PLHogMenuScreenBase>())
      if (screen->IsShowing()) return screen->Id();
    f.Step();
  }
  return "";
}

// Each way back from the end screen, tapped: where the level menu opens, what stays selected and
// whether the level counts as done.
TEST(PLHogGameEndTest, EveryWayBackOpensItsMenuScreenWithItsSelection) {
  struct Way {
    const char* button;
    const char* screen;
    const char* pack;
    const char* gameplay;  // "" once cleared
    int level;
    bool markedDone;
  } ways[] = {
      {"BtnModes", "select_gameplay", "park", "word", 3, true},
      {"BtnPacks", "select_hog", "park", "", 0, true},
      {"BtnBonus", "select_bonus", "bonus", "bonus", 0, false},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.button);
    LevelFixture f;
    ASSERT_TRUE(f.SelectBundled("park", "word", 3));
    HogGameController* gc = f.Load();
    ASSERT_TRUE(gc);
    auto playedGameplay = f.Content().SelectedGameplay();
    platform::Ref<HogGameController> playing(gc);
    WinAndShowEnd(f, *gc);
    ASSERT_TRUE(f.world.Find(kButtons + way.button)->ActiveInHierarchy());
    f.Tap(kButtons + way.button);
    ASSERT_TRUE(f.ArrivesAt("MenuHiddenObjects", playing));
    EXPECT_EQ(MenuScreenShown(f), way.screen);
    ASSERT_TRUE(f.Content().SelectedHog());
    EXPECT_EQ(f.Content().SelectedHog()->id, way.pack);
    auto gameplay = f.Content().SelectedGameplay();
    EXPECT_EQ(gameplay ? gameplay->mode : "", way.gameplay);
    EXPECT_EQ(f.Content().SelectedLevelIndex(), way.level);
    EXPECT_EQ(f.Content().IsLevelDone(*playedGameplay, 3), way.markedDone);
  }
}

// The bonus game offers no way into itself; a lost level offers no "next".
TEST(PLHogGameEndTest, TheRowShowsOnlyTheWaysThatLeadSomewhere) {
  LevelFixture f;
  ASSERT_TRUE(f.SelectBundled("bonus", "bonus", 0));
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  WinAndShowEnd(f, *gc);
  EXPECT_FALSE(f.world.Find(kButtons + "BtnBonus")->ActiveSelf());
  EXPECT_TRUE(f.world.Find(kButtons + "BtnNext")->ActiveSelf());

  LevelFixture timed;
  ASSERT_TRUE(timed.SelectBundled("traditional", "word", 0));
  ASSERT_TRUE(timed.Load());
  timed.StepSeconds(361.5f);
  EXPECT_TRUE(timed.world.Find(kButtons + "BtnBonus")->ActiveSelf());
  EXPECT_FALSE(timed.world.Find(kButtons + "BtnNext")->ActiveSelf());
  // the row closes up: the buttons left stay apart and inside the box
  auto box = timed.app.ScreenRectOf(timed.world.Find(level_path::kEndBox));
  ASSERT_TRUE(box);
  std::vector<platform::Rect> shown;
  for (const char* name : {"BtnPacks", "BtnModes", "BtnBonus", "BtnReplay"}) {
    auto r = timed.app.ScreenRectOf(timed.world.Find(kButtons + name));
    ASSERT_TRUE(r) << name;
    EXPECT_TRUE(box->Contains(r->Min()) && box->Contains(r->Max())) << name;
    for (const platform::Rect& other : shown) EXPECT_EQ(other.Intersect(*r).width, 0.0f) << name;
    shown.push_back(*r);
  }
  // a gentle loss: the replay leads the row, bigger than the ways back
  const platform::Rect replay = shown.back();
  for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
    EXPECT_LT(replay.xMax(), shown[i].xMin());
    EXPECT_GT(replay.height, shown[i].height * 1.2f);
  }
}

// "next" sounds one tap, not the button's and the level's both.
TEST(PLHogGameEndTest, NextPlaysOneTap) {
  LevelFixture f;
  ASSERT_TRUE(f.SelectBundled("park", "picture", 0));
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  WinAndShowEnd(f, *gc);
  ASSERT_EQ(TapsPlaying(), 0);
  f.Tap(kButtons + "BtnNext");
  EXPECT_EQ(TapsPlaying(), 1);
}

}  // namespace
