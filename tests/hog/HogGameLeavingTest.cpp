#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iterator>
#include <string>

#include "ads/KAdSystem.h"
#include "content/HogSystem.h"
#include "core/KEngine.h"
#include "hog/HogGameController.h"
#include "hog/HogGameObject.h"
#include "platform/ads/AdNetwork.h"
#include "platform/io/DataFolder.h"
#include "support/LevelFixture.h"
#include "support/LoopbackServer.h"
#include "ui/CommonUtils.h"
#include "ui/VGAlertSystem.h"

using namespace Velgra::Hog;
using peeklet::test::LevelFixture;

namespace {

void WinAndShowEnd(LevelFixture& f, HogGameController& gc) {
  for (auto* obj : std::vector<HogGameObject*>(gc.HiddenObjects())) f.TapObject(obj);
  f.StepSeconds(1.2f);  // end delay and the screen's entrance
}

// Next goes straight on to the next level of the pack, without an ad even when one is due; the way
// back to the menu offers it.
TEST(HogGameLeavingTest, NextAfterAWinMarksTheLevelDoneAndStartsTheNextOneWithoutAnAd) {
  LevelFixture f;
  ASSERT_TRUE(f.SelectBundled("park", "picture", 0));
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  platform::Ref<HogGameController> playing(gc);  // null once the scene has changed
  WinAndShowEnd(f, *gc);
  auto* ads = Kibero::Core::KEngine::Instance()->GetSystem<Kibero::Ads::KAdSystem>();
  // The first interstitial loads a while after start-up, and may show after the first minutes.
  for (int i = 0; i < 60 * 60 && !ads->IsAvailable(Kibero::Ads::AdType::Interstitial); ++i) f.Step();
  ASSERT_TRUE(ads->IsAvailable(Kibero::Ads::AdType::Interstitial));
  EXPECT_FALSE(ads->IsInterstitialDue());
  f.StepSeconds(ads->firstInterstitialAfter);
  ASSERT_TRUE(ads->IsInterstitialDue());
  // Two quick taps on "next": the level after the next one must not be marked done.
  f.Tap(level_path::kEndNext);
  f.Tap(level_path::kEndNext);
  EXPECT_EQ(platform::ads::AdNetwork::Get().Showing(), nullptr);
  ASSERT_TRUE(f.ArrivesAt("GameHiddenObjects", playing));
  EXPECT_EQ(f.Content().SelectedLevelIndex(), 1);
  auto gameplay = f.Content().SelectedGameplay();
  EXPECT_TRUE(f.Content().IsLevelDone(*gameplay, 0));
  EXPECT_FALSE(f.Content().IsLevelDone(*gameplay, 1));
  EXPECT_NE(f.ProgressFile().find("park"), std::string::npos);
  EXPECT_EQ(f.Gc()->CurLevel()->name, gameplay->levels[1]->name);

  // Leaving for the menu offers the interstitial: the simulated test ad is up and can be closed.
  f.Gc()->BackToMenu();
  const platform::ads::ShownAd* ad = platform::ads::AdNetwork::Get().Showing();
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->kind, platform::ads::FullScreenKind::Interstitial);
  f.StepSeconds(ad->closeDelay + 0.1f);
  EXPECT_TRUE(platform::ads::AdNetwork::Get().CloseShownAd());
  EXPECT_FALSE(ads->IsInterstitialDue());  // the next one waits its interval
}

TEST(HogGameLeavingTest, NextAfterTheLastLevelGoesBackToTheMenu) {
  LevelFixture f;
  f.SelectOwn("park", "picture", LevelFixture::Row(2), 2, 1);
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  platform::Ref<HogGameController> playing(gc);  // null once the scene has changed
  WinAndShowEnd(f, *gc);
  gc->NextLevel();
  ASSERT_TRUE(f.ArrivesAt("MenuHiddenObjects", playing));
  EXPECT_EQ(f.Content().SelectedLevelIndex(), 1);
}

TEST(HogGameLeavingTest, ReplayAfterALossReplaysTheSameLevelAndMarksItDone) {
  LevelFixture f;
  ASSERT_TRUE(f.SelectBundled("traditional", "word", 2));
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  platform::Ref<HogGameController> playing(gc);  // null once the scene has changed
  f.StepSeconds(361.5f);
  f.Tap(level_path::kEndReplay);
  ASSERT_TRUE(f.ArrivesAt("GameHiddenObjects", playing));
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
  f.Tap(level_path::kEndModes);
  ASSERT_TRUE(f.ArrivesAt("MenuHiddenObjects", playing));
  EXPECT_TRUE(f.Content().IsLevelDone(*f.Content().SelectedGameplay(), 3));
}

// The next level's picture is downloaded when "next" is tapped; this level's own picture, still on
// its way then, must not start the next level early, and the next one is asked for once it is in.
TEST(HogGameLeavingTest, NextWaitsForTheNextLevelsOwnPicture) {
  testsupport::LoopbackServer server;
  std::atomic<int> requests2{0};
  std::promise<void> release2;
  std::shared_future<void> released2 = release2.get_future().share();
  auto picture = [](const std::string& name) {
    std::ifstream in(std::string(PEEKLET_SOURCE_DIR) + "/cdn/peeklet/backgrounds/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // This level's picture waits for the server's gate, the next one for release2.
  server.Server().Get("/peeklet/backgrounds/space_1.jpg",
                      [&](const httplib::Request&, httplib::Response& res) {
                        server.WaitForGate();
                        res.set_content(picture("space_1.jpg"), "image/jpeg");
                      });
  server.Server().Get("/peeklet/backgrounds/space_2.jpg",
                      [&](const httplib::Request&, httplib::Response& res) {
                        ++requests2;
                        released2.wait_for(std::chrono::seconds(10));
                        res.set_content(picture("space_2.jpg"), "image/jpeg");
                      });
  ASSERT_TRUE(server.Start());
  LevelFixture f(1920, 1080, server.Url(""));
  f.SelectOwn("space", "picture", LevelFixture::Row(2), 2, 0, {"space_1.jpg", "space_2.jpg"});
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  platform::Ref<HogGameController> playing(gc);
  WinAndShowEnd(f, *gc);  // the objects can be found while the picture is on its way
  f.Tap(level_path::kEndNext);
  server.OpenGate();  // this level's picture arrives while the next one is waited for
  ASSERT_TRUE(f.StepUntil([&] { return playing && playing->bg->GetSprite()->Name() == "space_1.jpg"; }));
  ASSERT_TRUE(f.StepUntil([&] { return requests2 == 1 || !playing; }));
  f.Step(30);
  ASSERT_TRUE(playing) << "the level moved on without the next level's picture";
  EXPECT_EQ(f.Content().SelectedLevelIndex(), 0);
  release2.set_value();
  ASSERT_TRUE(f.StepUntil([&] { return f.Content().SelectedLevelIndex() == 1; }));
  EXPECT_TRUE(platform::DataFolder::Exists("space_2.jpg"));
  ASSERT_TRUE(f.ArrivesAt("GameHiddenObjects", playing));
  EXPECT_EQ(f.Gc()->CurLevel()->bg, "space_2.jpg");
  EXPECT_EQ(f.Gc()->bg->GetSprite()->Name(), "space_2.jpg");  // from the disk now
  EXPECT_TRUE(f.Content().IsLevelDone(*f.Content().SelectedGameplay(), 0));
  EXPECT_FALSE(f.Content().IsLevelDone(*f.Content().SelectedGameplay(), 1));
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
    EXPECT_TRUE(f.ArrivesAt("MenuHiddenObjects", playing));
  }
}

}  // namespace

namespace {

// The back button asks first: "no" leaves the level running, "yes" goes to the menu and marks
// nothing done.
TEST(HogGameLeavingTest, BackAsksToQuitAndYesLeavesWithoutMarkingTheLevel) {
  LevelFixture f;
  ASSERT_TRUE(f.SelectBundled("park", "picture", 0));
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  platform::Ref<HogGameController> playing(gc);
  auto* alert = Kibero::Core::KEngine::Instance()->GetSystem<Velgra::VGAlertSystem>();
  f.Tap(level_path::kBackButton);
  f.StepSeconds(0.6f);
  ASSERT_TRUE(alert->CurrentShowOptions());
  EXPECT_EQ(alert->CurrentShowOptions()->Title, "Quit Game");
  EXPECT_EQ(alert->CurrentShowOptions()->Content, "Do you want to quit the game?");
  f.app.Tap(f.ScreenPoint(alert->imgNo->gameObject()));
  f.StepSeconds(0.6f);
  EXPECT_FALSE(alert->IsOpen());
  f.TapObject(gc->HiddenObjects()[0]);  // the level goes on
  EXPECT_EQ(gc->RemainingObjects().size(), gc->HiddenObjects().size() - 1);

  f.Tap(level_path::kBackButton);
  f.StepSeconds(0.6f);
  f.app.Tap(f.ScreenPoint(alert->imgYes->gameObject()));
  ASSERT_TRUE(f.ArrivesAt("MenuHiddenObjects", playing));
  EXPECT_FALSE(f.Content().IsLevelDone(*f.Content().SelectedGameplay(), 0));
}

// The alert's buttons sit in the middle of its box: the quit question's two side by side, the
// download notice's lone OK right under its text.
TEST(HogGameLeavingTest, AlertButtonsAreCentredInTheBox) {
  LevelFixture f;
  ASSERT_TRUE(f.SelectBundled("park", "picture", 0));
  ASSERT_TRUE(f.Load());
  auto* alert = Kibero::Core::KEngine::Instance()->GetSystem<Velgra::VGAlertSystem>();
  const float mid = f.ScreenPoint(alert->box->gameObject()).x;
  f.Tap(level_path::kBackButton);
  f.StepSeconds(0.6f);
  const float yes = f.ScreenPoint(alert->imgYes->gameObject()).x;
  const float no = f.ScreenPoint(alert->imgNo->gameObject()).x;
  EXPECT_LT(yes, mid);
  EXPECT_NEAR((yes + no) / 2, mid, 1.0f);
  f.app.Tap(f.ScreenPoint(alert->imgNo->gameObject()));
  f.StepSeconds(0.6f);
  ASSERT_FALSE(alert->IsOpen());

  Velgra::CommonUtils::SomethingWentWrong(alert);
  f.StepSeconds(0.6f);
  EXPECT_FALSE(alert->imgNo->gameObject()->ActiveSelf());
  EXPECT_NEAR(f.ScreenPoint(alert->imgYes->gameObject()).x, mid, 1.0f);
  if (const char* dir = std::getenv("PEEKLET_SHOTS"))
    f.app.SaveScreenshot(std::string(dir) + "/alert_notice.png");
}

// A quit question left open when another level loads (as the automation "level" command does) goes
// with its level: the new one takes taps.
TEST(HogGameLeavingTest, AQuitQuestionGoesWithItsLevel) {
  LevelFixture f;
  ASSERT_TRUE(f.SelectBundled("park", "picture", 0));
  ASSERT_TRUE(f.Load());
  auto* alert = Kibero::Core::KEngine::Instance()->GetSystem<Velgra::VGAlertSystem>();
  f.Tap(level_path::kBackButton);
  f.StepSeconds(0.6f);
  ASSERT_TRUE(alert->IsOpen());
  ASSERT_TRUE(f.SelectBundled("park", "picture", 1));
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  EXPECT_FALSE(alert->IsOpen());
  f.TapObject(gc->HiddenObjects()[0]);
  EXPECT_EQ(gc->RemainingObjects().size(), gc->HiddenObjects().size() - 1);
}

}  // namespace
