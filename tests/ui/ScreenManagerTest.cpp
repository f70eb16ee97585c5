#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Check.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"
#include "tween/ITween.h"
#include "ui/KScreenManager.h"

using namespace Kibero::UI;
using platform::GameObject;

namespace {

// A transition tween that runs for a fixed time.
struct FakeTween : platform::Component, Kibero::Tween::ITween {
  std::string id;
  // At 0.1 s per frame, 0.3 s makes a transition last exactly three frames, which the Frames(2)
  // and Frames(3) calls in the tests rely on.
  float duration = 0.3f, left = 0;
  int setups = 0;
  const std::string& TweenId() const override { return id; }
  bool IsPlaying() const override { return left > 0; }
  void Setup() override { ++setups; }
  void Play() override { left = duration; }
  void Stop() override { left = 0; }
  void FastForward() override { left = 0; }
  bool UpdateTween(float dt) override {
    left -= dt;
    // Taking 0.1f from 0.3f three times need not land exactly on zero; the tolerance lets the
    // third step end the tween instead of needing a fourth.
    return left > 1e-6f;
  }
};

// Implements both the per-screen and the per-manager interface, so one type can sit below a screen
// or directly under the root, and the two counters tell which route the updates took.
struct Probe : platform::Component, KScreen::IScreenComponent, IScreenObject {
  int screenUpdates = 0, objectUpdates = 0;
  KScreen* screen = nullptr;
  KScreenManager* manager = nullptr;
  void InitScreenComponent(KScreen& s) override { screen = &s; }
  void UpdateScreenComponent(float) override { ++screenUpdates; }
  void InitScreenObject(KScreenManager& m) override { manager = &m; }
  void UpdateScreenObject(float) override { ++objectUpdates; }
};

class ScreenManagerTest : public ::testing::Test {
 protected:
  ScreenManagerTest() {
    root = world.CreateObject("Screens");
    manager = root->AddComponent<KScreenManager>();
    Watch();
  }
  // Subscribes to whatever manager points to now, so it has to be called again whenever a test
  // replaces the manager.
  void Watch() {
    manager->Listen(manager->OnShow, [this](const ShowEv& e) {
      log.push_back(e.ScreenId + (e.IsWillShow() ? ":willshow" : ":didshow"));
    });
    manager->Listen(manager->OnHide, [this](const HideEv& e) {
      log.push_back(e.ScreenId + (e.IsWillHide() ? ":willhide" : ":didhide"));
    });
  }

  KScreen* Screen(const std::string& id, bool withTweens, bool isDefault = false) {
    auto* go = world.CreateObject(id, root);
    auto* s = go->AddComponent<KScreen>();
    s->id = id;
    s->isDefault = isDefault;
    if (withTweens) {
      // The mixed case is deliberate: "onshow" and "OnHide" both have to be recognised as
      // transitions, while "idle" has to be left out.
      for (const char* tid : {"onshow", "OnHide", "idle"}) {
        auto* t = world.CreateObject(std::string(id) + "_" + tid, go)->AddComponent<FakeTween>();
        t->id = tid;
      }
    }
    return s;
  }
  // Advances the manager alone. The world does not step here, so a test that destroys objects
  // through the world steps it separately.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) manager->UpdateScreenManager(0.1f);
  }

  platform::World world;
  // Both pointers refer to objects living in world; after root is destroyed, both must be set
  // again before use.
  GameObject* root;
  KScreenManager* manager;
  std::vector<std::string> log;
};

TEST_F(ScreenManagerTest, DefaultScreenShowsThroughItsTransition) {
  KScreen* menu = Screen("menu", true, true);
  KScreen* end = Screen("end", false);
  manager->InitScreenManager(nullptr);
  EXPECT_TRUE(menu->Visible());
  EXPECT_FALSE(end->Visible());
  EXPECT_EQ(menu->Tweens().size(), 2u);  // "idle" is not a transition
  for (auto* t : menu->Tweens()) EXPECT_EQ(static_cast<FakeTween*>(t)->setups, 1);
  EXPECT_EQ(log, std::vector<std::string>{"menu:willshow"});
  EXPECT_TRUE(manager->IsTransitioning());
  // 0.2 s of the 0.3 s tween: no didshow may appear yet. The single frame that follows completes
  // it.
  Frames(2);
  EXPECT_EQ(log.size(), 1u);
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"menu:willshow", "menu:didshow"}));
  EXPECT_FALSE(manager->IsTransitioning());
  EXPECT_EQ(manager->Showings(), std::vector<KScreen*>{menu});
}

TEST_F(ScreenManagerTest, ShowingBHidesAAndRequestsDuringTheTransitionAreDropped) {
  for (auto type : {Kibero::Tween::TweenerType::Simultaneous, Kibero::Tween::TweenerType::StepByStep}) {
    SCOPED_TRACE(static_cast<int>(type));
    log.clear();
    // Each round gets a fresh tree and manager, so the second transition type does not inherit
    // showing screens or listeners from the first.
    world.DestroyImmediate(root);
    root = world.CreateObject("Screens");
    manager = root->AddComponent<KScreenManager>();
    manager->transitionType = type;
    Watch();
    KScreen* a = Screen("a", true, true);
    KScreen* b = Screen("b", true);
    Screen("c", true);
    manager->InitScreenManager(nullptr);
    // Lets the default screen finish its own show transition; otherwise the switch below would be
    // requested during a running one and be dropped.
    Frames(3);
    log.clear();

    EXPECT_TRUE(manager->SwitchView("b", true));
    EXPECT_FALSE(manager->SwitchView("c", true));  // the first request started a transition
    EXPECT_EQ(log, (std::vector<std::string>{"a:willhide", "b:willshow"}));
    EXPECT_TRUE(a->Visible());  // still visible while its hide tweens play
    EXPECT_TRUE(b->Visible());
    // Simultaneous plays both 0.3 s tweens together, so three frames finish everything. StepByStep
    // starts the show tween after the hide tween, so three frames reach only a:didhide and three
    // more are needed for b:didshow.
    Frames(3);
    if (type == Kibero::Tween::TweenerType::Simultaneous) {
      EXPECT_EQ(log, (std::vector<std::string>{"a:willhide", "b:willshow", "a:didhide", "b:didshow"}));
    } else {
      EXPECT_EQ(log, (std::vector<std::string>{"a:willhide", "b:willshow", "a:didhide"}));
      Frames(3);
      EXPECT_EQ(log.back(), "b:didshow");
    }
    EXPECT_FALSE(a->Visible());
    EXPECT_FALSE(manager->IsTransitioning());
    EXPECT_EQ(manager->Showings(), std::vector<KScreen*>{b});
  }
}

TEST_F(ScreenManagerTest, ScreensWithoutTweensPassBothMomentsAtOnceAndStack) {
  manager->isStackable = true;
  KScreen* a = Screen("a", false);
  KScreen* b = Screen("b", false);
  manager->InitScreenManager(nullptr);
  EXPECT_TRUE(log.empty());  // non-default screens are hidden without events
  // No Frames call is needed: without tweens, willshow and didshow are both logged before
  // ShowScreen returns.
  manager->ShowScreen("a");
  manager->ShowScreen("b");
  EXPECT_TRUE(a->Visible());
  EXPECT_TRUE(b->Visible());
  EXPECT_EQ(manager->Showings(), (std::vector<KScreen*>{a, b}));
  EXPECT_FALSE(manager->SwitchView("b", true));                                // already visible
  // A death test runs its statement in a child process, so these calls leave the log and the stack
  // of this process unchanged.
  EXPECT_DEATH(manager->SwitchView("B", true), "no screen has the id \"B\"");  // lookup is exact
  EXPECT_DEATH(manager->SwitchView("zzz", true), "no screen has the id");
  manager->HideScreen("b");
  EXPECT_FALSE(b->Visible());
  EXPECT_EQ(log, (std::vector<std::string>{"a:willshow", "a:didshow", "b:willshow", "b:didshow", "b:willhide",
                                           "b:didhide"}));
}

TEST_F(ScreenManagerTest, HidingAScreenBelowTheTopTakesThatScreenOffTheStack) {
  manager->isStackable = true;
  KScreen* a = Screen("a", false);
  KScreen* b = Screen("b", false);
  KScreen* c = Screen("c", false);
  manager->InitScreenManager(nullptr);
  for (const char* id : {"a", "b", "c"}) manager->ShowScreen(id);
  manager->HideScreen("a");
  EXPECT_FALSE(a->Visible());
  EXPECT_TRUE(b->Visible());
  EXPECT_EQ(manager->Showings(), (std::vector<KScreen*>{b, c}));
  // With c gone the stack is {b}; showing a again appends it on top rather than putting it back in
  // its old place at the bottom, giving {b, a}.
  manager->HideScreen("c");
  manager->ShowScreen("a");
  EXPECT_EQ(manager->Showings(), (std::vector<KScreen*>{b, a}));
}

TEST_F(ScreenManagerTest, DestroyedScreensAndObjectsAreDroppedNotTouched) {
  KScreen* a = Screen("a", true, true);
  KScreen* b = Screen("b", true);
  auto* loose = world.CreateObject("Loose", root)->AddComponent<Probe>();
  manager->InitScreenManager(nullptr);
  Frames(1);  // a's show transition is playing
  world.Destroy(a->gameObject());
  world.Destroy(loose->gameObject());
  // Only 0.1 s of a's 0.3 s transition has played, so the manager meets the destroyed screen in
  // mid-transition and must still come out of it, or the switch to b would be dropped.
  world.Step(0.1f);
  Frames(5);
  EXPECT_FALSE(manager->IsTransitioning());
  EXPECT_TRUE(manager->Showings().empty());
  EXPECT_EQ(manager->GetScreen("a"), nullptr);
  EXPECT_TRUE(manager->SwitchView("b", true));
  Frames(5);
  EXPECT_EQ(manager->Showings(), std::vector<KScreen*>{b});
}

TEST_F(ScreenManagerTest, ScreenEventsMatchIdsTrimmedAndCaseInsensitive) {
  KScreen* end = Screen("end", false);
  // This id differs from "end" in case and surrounding spaces. Although the call names just "end",
  // the listeners of both screens hear the event.
  KScreen* twin = Screen(" END ", false);
  manager->InitScreenManager(nullptr);
  std::vector<std::string> seen;
  for (KScreen* s : {end, twin}) {
    // Copied into each lambda by value, because the lambdas run long after this loop variable is
    // gone.
    std::string tag = s->id;
    s->Listen(s->OnWillShow, [&seen, tag] { seen.push_back(tag + "will"); });
    s->Listen(s->OnDidShow, [&seen, tag] { seen.push_back(tag + "did"); });
    s->Listen(s->OnShow,
              [&seen, tag](ShowState st) { seen.push_back(tag + std::to_string(static_cast<int>(st))); });
    s->Listen(s->OnDidHide, [&seen, tag] { seen.push_back(tag + "hidden"); });
  }
  manager->ShowScreen("end");
  // The digit is the ShowState: 0 for will, 1 for did. For each moment a screen's OnShow comes
  // before its specific event, and one screen is served completely before the next.
  EXPECT_EQ(seen, (std::vector<std::string>{"end0", "endwill", " END 0", " END will", "end1", "enddid",
                                            " END 1", " END did"}));
  seen.clear();
  manager->HideScreen("end");
  EXPECT_EQ(seen, (std::vector<std::string>{"endhidden", " END hidden"}));
}

TEST_F(ScreenManagerTest, ComponentsAndObjectsAreInitialisedAndHiddenScreensStillUpdate) {
  KScreen* a = Screen("a", false);
  auto* probe = world.CreateObject("Probe", a->gameObject())->AddComponent<Probe>();
  auto* loose = world.CreateObject("Loose", root)->AddComponent<Probe>();
  Screen("a", false);  // a second "a": a failed check, in release logged and ignored
  std::vector<std::string> errors;
  // The sink writes to a local vector, so the old one is put back before the assertions can leave
  // the test early.
  auto old = platform::Log::SetSink([&](platform::LogLevel level, std::string_view m) {
    if (level == platform::LogLevel::Error) errors.emplace_back(m);
  });
  // In the default mode the duplicate id would abort the process; logging instead lets the test
  // look at the state that follows.
  platform::SetCheckMode(platform::CheckMode::LogOnce);
  manager->InitScreenManager(nullptr);
  platform::SetCheckMode(platform::CheckMode::Abort);
  platform::Log::SetSink(old);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"a\""), std::string::npos);
  // The first screen registered under the id is the one that counts, and the later ShowScreen("a")
  // reaches it too.
  EXPECT_EQ(probe->screen, a);
  EXPECT_EQ(loose->manager, manager);
  EXPECT_FALSE(a->Visible());
  Frames(4);
  EXPECT_EQ(probe->screenUpdates, 4);
  EXPECT_EQ(loose->objectUpdates, 4);
  manager->ShowScreen("a");
  EXPECT_TRUE(a->Visible());
}

}  // namespace
