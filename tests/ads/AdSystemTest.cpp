/*
 * Runs the ad system inside an engine and world against a simulated ad network, and checks
 * consent, loading, choice by priority, pacing, rewards, disabling and failed loads. A test may
 * first adjust the network's settings, then calls Boot to build the scene and steps time in
 * 0.1-second frames until the ads report loaded. From there it calls Show on the system and reads
 * the outcome from the network's record of requests and the ad on screen. Network settings,
 * disableProvider and onBuilt have to be set before Boot, because building the scene uses them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../core/LogCapture.h"
#include "ads/KAdMobBanner.h"
#include "ads/KAdMobInterstitial.h"
#include "ads/KAdMobManager.h"
#include "ads/KAdMobReward.h"
#include "ads/KAdSystem.h"
#include "core/KEngine.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/ConsentInformation.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

using namespace Kibero::Ads;
using platform::ads::AdNetwork;

namespace {

constexpr float kDt = 0.1f;

// An engine with the ad system: two interstitials (priorities 2 and 1), a rewarded ad and a banner.
class AdSystemTest : public ::testing::Test {
 protected:
  // The network is one shared object, so it is reset before and after each test; otherwise a
  // failing unit or a consent setting would carry over into the next one.
  void SetUp() override {
    AdNetwork::Reset();
    auto& s = AdNetwork::Get().Settings();
    s.initDelay = 0.1f;
    s.loadDelay = 0.5f;
    // An ad can be closed after 3 seconds but earns its reward only at 5, which leaves room to
    // close it unrewarded.
    s.closeDelay = 3.0f;
    s.rewardedLength = 5.0f;
  }
  void TearDown() override { AdNetwork::Reset(); }

  void Boot() {
    world.RegisterScene("A", [this](platform::World& w) {
      auto* engine = w.CreateObject("Engine")->AddComponent<Kibero::Core::KEngine>();
      engine->SetSystemTemplates({[this](platform::GameObject* p) {
        platform::World& w = p->world();
        platform::GameObject* root = w.CreateObject("Ads", p);
        root->AddComponent<KAdSystem>();
        platform::GameObject* admob = w.CreateObject("AdMob", root);
        auto* manager = admob->AddComponent<KAdMobManager>();
        manager->isTestMode = true;
        // Read while the scene is being built, so changing disableProvider after Boot has no
        // effect here.
        manager->isDisabled = disableProvider;
        a = w.CreateObject("InterA", admob)->AddComponent<KAdMobInterstitial>();
        a->data = {"", "", "ios-a", "and-a"};
        a->priority = 2;
        a->delayLoad = 1;
        b = w.CreateObject("InterB", admob)->AddComponent<KAdMobInterstitial>();
        b->data = {"", "", "ios-b", "and-b"};
        // The lower number wins, so this ad is shown before InterA although it is created after
        // it.
        b->priority = 1;
        b->delayLoad = 1;
        reward = w.CreateObject("Reward", admob)->AddComponent<KAdMobReward>();
        reward->data = {"", "", "ios-r", "and-r"};
        reward->delayLoad = 1;
        banner = w.CreateObject("Banner", admob)->AddComponent<KAdMobBanner>();
        banner->data.unit = {"", "", "ios-ban", "and-ban"};
        banner->delayLoad = 1;
        return root;
      }});
    });
    ASSERT_TRUE(world.LoadSceneNow("A"));
    system = Kibero::Core::KEngine::Instance()->GetSystem<KAdSystem>(false);
    ASSERT_NE(system, nullptr);
    // Runs once the system exists but before the test steps a frame, so handlers subscribed here
    // also hear the network start.
    if (onBuilt) onBuilt();  // the network answers on a later frame
  }
  void Step(float seconds) {
    // The tolerance keeps rounding in the summed time from adding a frame: Step(0.6f) runs six
    // frames, not seven.
    for (float t = 0; t < seconds - 1e-4f; t += kDt) world.Step(kDt);
  }
  // Tests the condition before each frame and once more at the end, so one that already holds
  // costs no time and one met on the last frame still counts. The default limit of 400 frames is
  // 40 seconds of world time.
  bool StepUntil(const std::function<bool()>& done, int frames = 400) {
    for (int i = 0; i < frames && !done(); ++i) world.Step(kDt);
    return done();
  }
  bool AllLoaded() {
    return a->IsLoaded().Value() && b->IsLoaded().Value() && reward->IsLoaded().Value() &&
           banner->IsLoaded().Value();
  }
  int RequestsFor(const std::string& unit) {
    const auto& all = AdNetwork::Get().Requests();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [&](const auto& r) { return r.unitId == unit; }));
  }
  // Waits until the ad on screen may be closed, closes it, then runs one frame, so 0.1 seconds
  // have already passed since the close when the caller goes on. If no ad comes up, the wait runs
  // out and the assertion fails.
  void CloseShownAd() {
    ASSERT_TRUE(
        StepUntil([] { return AdNetwork::Get().Showing() && AdNetwork::Get().Showing()->CanClose(); }));
    ASSERT_TRUE(AdNetwork::Get().CloseShownAd());
    world.Step(kDt);
  }

  platform::World world;
  std::function<void()> onBuilt;
  bool disableProvider = false;
  KAdSystem* system = nullptr;
  KAdMobInterstitial *a = nullptr, *b = nullptr;
  KAdMobReward* reward = nullptr;
  KAdMobBanner* banner = nullptr;
  std::vector<platform::Subscription> subs;
};

TEST_F(AdSystemTest, AsksForConsentAsForAChildThenLoadsEveryAdChildDirectedAndNonPersonalised) {
  AdNetwork::Get().Settings().consentRequired = true;
  std::vector<std::string> events;
  onBuilt = [&] {
    subs.push_back(system->OnAdManagerInitialized.Subscribe(
        [&](const std::string& id) { events.push_back("init:" + id); }));
    subs.push_back(system->OnAdLoaded.Subscribe(
        [&](IAd& ad) { events.push_back("loaded:" + std::to_string(ad.Priority())); }));
  };
  Boot();
  // The parameters are there before the test steps a frame, so consent is asked for while the
  // scene loads.
  EXPECT_TRUE(platform::ads::ConsentInformation::LastParameters().tagForUnderAgeOfConsent);
  ASSERT_TRUE(StepUntil([] { return AdNetwork::Get().ConsentFormShowing(); }));
  EXPECT_FALSE(AdNetwork::Get().Initialized());  // nothing starts before the form is answered
  world.Step(kDt);
  auto* purpose = world.Find("AdNetwork/ConsentForm/Purpose");
  ASSERT_NE(purpose, nullptr);
  EXPECT_NE(purpose->GetComponent<platform::Text>()->GetText().find("child-directed"), std::string::npos);

  ASSERT_TRUE(StepUntil([&] { return AllLoaded(); }));
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "init:admob");
  EXPECT_EQ(std::count(events.begin(), events.end(), "init:admob"), 1);
  const auto& requests = AdNetwork::Get().Requests();
  ASSERT_EQ(requests.size(), 4u);
  // The child settings are checked as recorded with each request, so a single ad asked for without
  // them fails the test.
  for (const auto& r : requests) {
    SCOPED_TRACE(r.unitId);
    EXPECT_TRUE(r.request.nonPersonalizedAds);
    EXPECT_TRUE(r.configuration.tagForChildDirectedTreatment);
    EXPECT_TRUE(r.configuration.tagForUnderAgeOfConsent);
    EXPECT_EQ(r.configuration.maxAdContentRating, "G");
  }
  EXPECT_TRUE(AdNetwork::Get().IosAppPauseOnBackground());
  EXPECT_FALSE(banner->View()->IsVisible());  // loaded hidden
}

TEST_F(AdSystemTest, AConsentErrorSkipsTheFormAndStillStartsTheNetwork) {
  AdNetwork::Get().Settings().consentRequired = true;
  AdNetwork::Get().Settings().consentUpdateFails = true;
  Boot();
  ASSERT_TRUE(StepUntil([&] { return AllLoaded(); }));
  EXPECT_FALSE(AdNetwork::Get().ConsentFormShowing());
}

TEST_F(AdSystemTest, ShowPicksTheBestPriorityAndAnAdOnScreenIsNotPickedAgain) {
  Boot();
  ASSERT_TRUE(StepUntil([&] { return AllLoaded(); }));
  EXPECT_TRUE(system->IsAvailable(AdType::Interstitial));
  EXPECT_TRUE(system->Show(AdType::Interstitial, nullptr));
  ASSERT_NE(AdNetwork::Get().Showing(), nullptr);
  EXPECT_EQ(AdNetwork::Get().Showing()->unitId, "and-b");              // priority 1
  EXPECT_EQ(system->Pool(AdType::Interstitial)->GetAvailableAd(), a);  // the next request gets priority 2
  EXPECT_EQ(system->GetProvider<KAdMobManager>()->GetAdByType(AdType::Rewarded), reward);
}

TEST_F(AdSystemTest, AClosedInterstitialRunsOnDoneOnceAndReloadsAfterItsDelay) {
  Boot();
  ASSERT_TRUE(StepUntil([&] { return AllLoaded(); }));
  int done = 0, unloaded = 0;
  // Counts the unloads of b alone; the event passes an IAd, so b is compared by its address as an
  // IAd.
  subs.push_back(system->OnAdUnloaded.Subscribe([&](IAd& ad) { unloaded += &ad == static_cast<IAd*>(b); }));
  ASSERT_TRUE(system->Show(AdType::Interstitial, [&] { ++done; }));
  CloseShownAd();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(b->IsLoaded().Value());
  EXPECT_GE(unloaded, 1);
  EXPECT_TRUE(b->IsWaitingToLoad());
  EXPECT_EQ(RequestsFor("and-b"), 1);
  // CloseShownAd has used 0.1 seconds, so this ends 0.7 seconds after the close and the next step
  // ends at 1.3, one on each side of the delay.
  Step(0.6f);
  EXPECT_EQ(RequestsFor("and-b"), 1);  // not before its one-second delay
  Step(0.6f);
  EXPECT_EQ(RequestsFor("and-b"), 2);
  ASSERT_TRUE(StepUntil([&] { return b->IsLoaded().Value(); }));
  EXPECT_EQ(done, 1);
  // The other interstitial has been loaded all along, yet b is chosen again once it is back: the
  // choice goes by priority, not by turns.
  EXPECT_TRUE(system->Show(AdType::Interstitial, nullptr));
  EXPECT_EQ(AdNetwork::Get().Showing()->unitId, "and-b");
}

// Interstitials come at most one per interval and not early in a run; other kinds are not paced.
TEST_F(AdSystemTest, InterstitialsArePacedByRunTime) {
  Boot();
  // Set before the test steps a frame. Tests that leave these two fields alone can show an
  // interstitial as soon as it is loaded.
  system->firstInterstitialAfter = 5;
  system->interstitialInterval = 10;
  ASSERT_TRUE(StepUntil([&] { return AllLoaded(); }));
  EXPECT_FALSE(system->IsInterstitialDue());
  EXPECT_FALSE(system->Show(AdType::Interstitial, nullptr));
  EXPECT_EQ(AdNetwork::Get().Showing(), nullptr);
  EXPECT_TRUE(system->IsAvailable(AdType::Interstitial));  // loaded, only not yet
  Step(5.0f);
  ASSERT_TRUE(system->Show(AdType::Interstitial, nullptr));
  CloseShownAd();  // 3 s on screen
  ASSERT_TRUE(StepUntil([&] { return b->IsLoaded().Value(); }));
  EXPECT_FALSE(system->Show(AdType::Interstitial, nullptr));  // within 10 s of the last
  EXPECT_EQ(AdNetwork::Get().Showing(), nullptr);
  // The interval counts from the showing: 3 seconds on screen, about 1.6 until the reload and
  // these 6 make 10.6. Counted from the close it would be about 7.6, and the ad would not be due.
  Step(6.0f);
  EXPECT_TRUE(system->IsInterstitialDue());
  EXPECT_TRUE(system->Show(AdType::Interstitial, nullptr));
  CloseShownAd();
  EXPECT_TRUE(system->Show(AdType::Rewarded, nullptr));
}

TEST_F(AdSystemTest, ARewardedAdRunsOnDoneOnlyWhenTheRewardIsEarned) {
  Boot();
  ASSERT_TRUE(StepUntil([&] { return AllLoaded(); }));
  int rewarded = 0;
  ASSERT_TRUE(system->Show(AdType::Rewarded, [&] { ++rewarded; }));
  CloseShownAd();  // at 3 s, before the 5-s reward
  EXPECT_EQ(rewarded, 0);
  EXPECT_TRUE(reward->IsWaitingToLoad());
  ASSERT_TRUE(StepUntil([&] { return reward->IsLoaded().Value(); }));

  ASSERT_TRUE(system->Show(AdType::Rewarded, [&] { ++rewarded; }));
  // Passes the 5-second mark with the ad still open: the callback runs when the reward is earned,
  // and the close adds no second run.
  Step(5.2f);
  EXPECT_EQ(rewarded, 1);
  CloseShownAd();
  EXPECT_EQ(rewarded, 1);
}

TEST_F(AdSystemTest, DisabledAdsShowNothingAndHideTheBanner) {
  Boot();
  ASSERT_TRUE(StepUntil([&] { return AllLoaded(); }));
  EXPECT_TRUE(system->Show(AdType::Banner, nullptr));
  EXPECT_TRUE(banner->View()->IsVisible());
  // No frame is stepped before the checks below, so the banner has to hide within this call.
  system->IsDisabled().Next(true);
  EXPECT_FALSE(banner->View()->IsVisible());
  EXPECT_FALSE(system->Show(AdType::Interstitial, nullptr));
  EXPECT_EQ(AdNetwork::Get().Showing(), nullptr);
}

TEST_F(AdSystemTest, AFailedLoadIsLoggedAndThatAdStaysUnavailable) {
  AdNetwork::Get().Settings().failingUnits = {"and-b"};
  LogCapture log;
  Boot();
  ASSERT_TRUE(StepUntil([&] { return a->IsLoaded().Value(); }));
  // Longer than the one-second delay plus the half-second load, so a retry would show up as a
  // second request.
  Step(2);
  EXPECT_FALSE(b->IsLoaded().Value());
  EXPECT_TRUE(log.HasError("Interstitial ad failed to load with error: No fill."));
  EXPECT_EQ(RequestsFor("and-b"), 1);  // no retry
  EXPECT_TRUE(system->Show(AdType::Interstitial, nullptr));
  EXPECT_EQ(AdNetwork::Get().Showing()->unitId, "and-a");
}

TEST_F(AdSystemTest, ADisabledProviderNeverStartsTheNetwork) {
  disableProvider = true;
  Boot();
  // Well past the 0.1-second start and the one-second load delay, so an enabled provider would
  // have started by now.
  Step(3);
  EXPECT_FALSE(AdNetwork::Get().Initialized());
  EXPECT_TRUE(AdNetwork::Get().Requests().empty());
  EXPECT_FALSE(system->Show(AdType::Interstitial, nullptr));
}

}  // namespace
