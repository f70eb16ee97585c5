/*
 * Drives a yes/no alert through an engine, a world and pointer input, and checks when it opens,
 * which taps reach its callbacks and what a scene change does to it. The fixture loads a scene
 * whose engine builds the alert, and the tests act on the instance that engine hands out. Time
 * moves only when Frames steps the world, so where a Tap falls between the opening pulse and the
 * closing fade is part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/KEngine.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/World.h"
#include "ui/CommonUtils.h"
#include "ui/VGAlertSystem.h"

using platform::GameObject;
using platform::Vec2;
using Velgra::VGAlertSystem;
using Options = Kibero::UI::KAlertSystem::ShowOptions;
using Action = Kibero::UI::KAlertSystem::ActionOptions;

namespace {

// Ten of these steps, 1 s, outlast the opening pulse, and five, 0.5 s, outlast the 0.3 s fade-out.
constexpr float kDt = 0.1f;
// Screen points that follow from BuildAlert: the canvas centre is (960, 540), so Yes at (-100,
// -140) lies at (860, 400) and No at (1060, 400). The box covers x 660 to 1260 and y 340 to 740,
// which leaves (100, 100) on the backdrop alone. A change to the layout has to be carried over
// here.
constexpr Vec2 kYes{860, 400}, kNo{1060, 400}, kBackdrop{100, 100};

class AlertSystemTest : public ::testing::Test {
 protected:
  AlertSystemTest() {
    // Both scenes install an engine with the same template, so loading B puts the first alert's
    // persistence to the test.
    for (const char* name : {"A", "B"})
      world.RegisterScene(name, [this](platform::World& w) {
        w.CreateObject("Engine")->AddComponent<Kibero::Core::KEngine>()->SetSystemTemplates(
            {[this](GameObject* p) { return BuildAlert(p); }});
      });
    world.LoadSceneNow("A");
    // Read once, after the scene has built its engine. The tests keep using this pointer across
    // scene loads, which works only while the system persists.
    alert = Kibero::Core::KEngine::Instance()->GetSystem<VGAlertSystem>();
  }

  // Overlay canvas 1920x1080: backdrop over the screen, box in the middle, two buttons.
  GameObject* BuildAlert(GameObject* parent) {
    auto rect = [&](const char* name, GameObject* p, Vec2 pos, Vec2 size) {
      auto* go = world.CreateObject(name, p);
      auto* rt = go->AddComponent<platform::RectTransform>();
      rt->SetAnchoredPosition(pos);
      rt->SetSizeDelta(size);
      return go;
    };
    auto* root = world.CreateObject("Alert", parent);
    root->AddComponent<platform::RectTransform>();
    root->AddComponent<platform::Canvas>();
    auto* a = root->AddComponent<VGAlertSystem>();
    a->canvasGroup = root->AddComponent<platform::CanvasGroup>();
    auto* backdrop = rect("Backdrop", root, {0, 0}, {1920, 1080});
    backdrop->AddComponent<platform::Image>();
    auto* box = rect("Box", root, {0, 0}, {600, 400});
    box->AddComponent<platform::Image>();
    a->box = box->GetComponent<platform::RectTransform>();
    a->txtTitle = rect("Title", box, {0, 120}, {500, 80})->AddComponent<platform::Text>();
    a->txtContent = rect("Content", box, {0, 20}, {500, 120})->AddComponent<platform::Text>();
    a->imgYes = rect("Yes", box, {-100, -140}, {120, 120})->AddComponent<platform::Image>();
    a->imgNo = rect("No", box, {100, -140}, {120, 120})->AddComponent<platform::Image>();
    a->closeTriggers = {backdrop};
    return root;
  }

  // Presses and releases at one point with no world step between, so tests can check the result
  // straight after the call.
  void Tap(Vec2 p) {
    input.PointerDown(0, p);
    input.PointerUp(0, p);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kDt);
  }
  // The actions hold log by reference, so the vector must outlive any tap that can still run them.
  Options YesNo(std::vector<std::string>& log) {
    return Options{"Quit Game", "Are you sure?", Action{"Yes", [&log] { log.push_back("yes"); }},
                   Action{"No", [&log] { log.push_back("no"); }}};
  }

  platform::World world;
  platform::EventSystem input{world};
  VGAlertSystem* alert = nullptr;
};

TEST_F(AlertSystemTest, OpensWithAPulseAndClosesWithTheYesCallbackBeforeTheFade) {
  ASSERT_NE(alert, nullptr);
  EXPECT_FALSE(alert->IsOpen());
  std::vector<std::string> log;
  int shows = 0, hides = 0;
  auto sub1 = alert->OnShow += [&](const Options&) { ++shows; };
  auto sub2 = alert->OnHide += [&] { ++hides; };
  alert->Show(YesNo(log));
  EXPECT_TRUE(alert->IsOpen());
  EXPECT_EQ(alert->txtTitle->GetText(), "Quit Game");
  EXPECT_TRUE(alert->imgNo->gameObject()->ActiveSelf());
  EXPECT_TRUE(alert->IsTransitioning());

  Tap(kYes);                                                      // ignored while the pulse runs
  alert->Show(Options{"Other", "", std::nullopt, std::nullopt});  // dropped while opening
  EXPECT_EQ(alert->txtTitle->GetText(), "Quit Game");
  Frames(1);
  EXPECT_NE(alert->box->LocalScale().x, 1.0f);  // squashing
  Frames(9);
  EXPECT_FALSE(alert->IsTransitioning());
  EXPECT_FLOAT_EQ(alert->box->LocalScale().x, 1.0f);
  EXPECT_TRUE(log.empty());

  bool openInCallback = false;
  // This Yes action also notes the alert's state as it runs: open with alpha exactly 1 means the
  // fade has not begun to show.
  Options opts = YesNo(log);
  opts.YesOption->OnTap = [&] {
    log.push_back("yes");
    openInCallback = alert->IsOpen() && alert->canvasGroup->Alpha() == 1.0f;
  };
  alert->Show(opts);  // open and idle: replaced by the new request
  Frames(10);
  Tap(kYes);
  EXPECT_EQ(log, std::vector<std::string>{"yes"});
  EXPECT_TRUE(openInCallback);
  EXPECT_FALSE(alert->CurrentShowOptions().has_value());
  Tap(kYes);  // during the 0.3 s fade-out: nothing
  Tap(kNo);
  EXPECT_EQ(log, std::vector<std::string>{"yes"});
  // After 0.2 s of the fade the alert still counts as open; two more steps make 0.4 s and it is
  // closed.
  Frames(2);
  EXPECT_TRUE(alert->IsOpen());
  EXPECT_LT(alert->canvasGroup->Alpha(), 1.0f);
  Frames(2);
  EXPECT_FALSE(alert->IsOpen());
  EXPECT_EQ(alert->canvasGroup->Alpha(), 0.0f);
  EXPECT_FALSE(alert->IsTransitioning());
  // The first request and its replacement make two shows; the dropped one adds none. Replacing an
  // open alert fires no hide, so the single hide comes from the fade-out.
  EXPECT_EQ(shows, 2);
  EXPECT_EQ(hides, 1);
}

TEST_F(AlertSystemTest, WarningHasOnlyYesAndCloseTriggersSkipItsCallback) {
  int ok = 0;
  Velgra::CommonUtils::Warning(alert, "Oops", "Try again", [&] { ++ok; });
  EXPECT_TRUE(alert->imgYes->gameObject()->ActiveSelf());
  EXPECT_FALSE(alert->imgNo->gameObject()->ActiveSelf());
  EXPECT_EQ(alert->CurrentShowOptions()->YesOption->Txt, "OK");
  Frames(10);
  Tap(kBackdrop);
  Frames(5);
  EXPECT_FALSE(alert->IsOpen());
  EXPECT_EQ(ok, 0);

  Velgra::CommonUtils::SomethingWentWrong(alert, [&] { ++ok; });
  EXPECT_EQ(alert->txtTitle->GetText(), "Alert");
  EXPECT_EQ(alert->txtContent->GetText(), "Something went wrong when downloading, Please try again");
  Frames(10);
  Tap(kYes);
  EXPECT_EQ(ok, 1);
}

// One failure reported twice (the wait's time-out, then the transfer's end) opens the notice once;
// once answered, a new failure opens it again.
TEST_F(AlertSystemTest, TheDownloadNoticeDoesNotOpenAgainWhileItIsUp) {
  int shows = 0;
  auto sub = alert->OnShow += [&](const Options&) { ++shows; };
  Velgra::CommonUtils::SomethingWentWrong(alert);
  Frames(10);
  // The alert is open and idle here, a state in which a plain Show replaces the request and counts
  // as a new show. The count staying at 1 therefore means the repeated notice itself was held
  // back.
  Velgra::CommonUtils::SomethingWentWrong(alert);
  EXPECT_EQ(shows, 1);
  EXPECT_FALSE(alert->IsTransitioning());  // no second pulse
  Tap(kYes);
  Frames(5);
  EXPECT_FALSE(alert->IsOpen());
  Velgra::CommonUtils::SomethingWentWrong(alert);
  EXPECT_EQ(shows, 2);
  EXPECT_TRUE(alert->IsOpen());
}

TEST_F(AlertSystemTest, LaterSceneChangesDropListenersAndTheAlertPersists) {
  int shows = 0;
  auto sub3 = alert->OnShow += [&](const Options&) { ++shows; };
  // An empty listener, there so that the zero count after the load shows a removal.
  auto sub4 = alert->OnHide += [] {};
  Velgra::CommonUtils::ComingSoon(alert);
  EXPECT_EQ(shows, 1);
  world.LoadSceneNow("B");
  EXPECT_EQ(Kibero::Core::KEngine::Instance()->GetSystem<VGAlertSystem>(), alert);  // persists
  EXPECT_EQ(alert->OnShow.Count(), 0u);
  EXPECT_EQ(alert->OnHide.Count(), 0u);
}

// A question belongs to the scene that asked: the next scene closes it, drops its actions and takes
// taps again. A notice that may stay (the download alert) stays with its action.
TEST_F(AlertSystemTest, ASceneChangeClosesTheOldScenesQuestion) {
  std::vector<std::string> log;
  alert->Show(YesNo(log));
  // The load has to end the pulse and restore the box's scale by itself, since no frame is stepped
  // before the checks.
  Frames(3);  // still opening
  world.LoadSceneNow("B");
  EXPECT_FALSE(alert->IsOpen());
  EXPECT_FALSE(alert->IsTransitioning());
  EXPECT_FLOAT_EQ(alert->box->LocalScale().x, 1.0f);

  alert->Show(YesNo(log));
  Frames(10);  // open and idle
  world.LoadSceneNow("A");
  EXPECT_FALSE(alert->IsOpen());
  EXPECT_FALSE(alert->CurrentShowOptions().has_value());
  Tap(kYes);
  Tap(kNo);
  Frames(5);
  EXPECT_TRUE(log.empty());

  int ok = 0;
  Velgra::CommonUtils::SomethingWentWrong(alert, [&] { ++ok; });
  Frames(10);
  world.LoadSceneNow("B");
  EXPECT_TRUE(alert->IsOpen());
  Tap(kYes);
  EXPECT_EQ(ok, 1);
}

}  // namespace
