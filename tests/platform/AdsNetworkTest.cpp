/*
 * Drives the simulated ad network with frames of fixed length and checks the order in which its
 * callbacks arrive. Loading, showing and closing are requested by calls, but their events are
 * delivered later, while the world is stepped. Tests therefore step far enough for a delay to pass
 * and then compare the collected events. Settings and the ad on screen live in the one shared
 * AdNetwork, which is reset around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/ConsentInformation.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/app/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

using namespace platform;
using namespace platform::ads;

namespace {

// With this step the 0.5 s load delay takes 5 frames, the 1 s close delay 10 and the 2 s rewarded
// ad 20.
constexpr float kDt = 0.1f;

class AdsNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset comes before the settings, so that values left by an earlier test, such as failLoads,
    // cannot leak into this one.
    AdNetwork::Reset();
    net().Settings().loadDelay = 0.5f;
    net().Settings().closeDelay = 1.0f;
    net().Settings().rewardedLength = 2.0f;
  }
  void TearDown() override { AdNetwork::Reset(); }
  static AdNetwork& net() { return AdNetwork::Get(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kDt);
  }
  // Waits out the countdown, 1.0 / 0.1 + 1 = 11 frames, where the extra frame absorbs rounding,
  // and then closes the ad. The ASSERT leaves just this helper on failure; the calling test goes
  // on.
  void Close() {
    Frames(static_cast<int>(net().Settings().closeDelay / kDt) + 1);
    ASSERT_TRUE(net().CloseShownAd());
  }
  World world;
  std::vector<std::string> log;
};

TEST_F(AdsNetworkTest, InterstitialLoadsAfterItsDelayThenOpensAndClosesOnTheFrameLoop) {
  std::shared_ptr<InterstitialAd> ad;
  InterstitialAd::Load("unit-i", {}, [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError> e) {
    log.push_back(e ? "failed" : "loaded");
    // The callback hands over the ad, and keeping it here lets it outlive the callback.
    ad = std::move(a);
  });
  // Four frames make 0.4 s, just short of the 0.5 s delay; the fifth reaches it.
  Frames(4);
  EXPECT_TRUE(log.empty());
  Frames(1);
  ASSERT_EQ(log, std::vector<std::string>{"loaded"});
  ASSERT_TRUE(ad);
  auto sub1 = ad->OnAdFullScreenContentOpened += [&] { log.push_back("opened"); };
  auto sub2 = ad->OnAdFullScreenContentClosed += [&] { log.push_back("closed"); };
  auto sub3 = ad->OnAdFullScreenContentFailed +=
      [&](const AdError& e) { log.push_back("failed: " + e.message); };

  ad->Show();
  EXPECT_EQ(log.size(), 1u);  // nothing synchronous
  ASSERT_TRUE(net().Showing());
  EXPECT_EQ(net().Showing()->kind, FullScreenKind::Interstitial);
  Frames(1);
  EXPECT_EQ(log.back(), "opened");
  EXPECT_FALSE(net().CloseShownAd());  // countdown still running
  EXPECT_GT(net().Showing()->CloseCountdown(), 0.0f);
  // Closing takes the ad off the network at once, but the closed event waits for the next frame,
  // so "opened" is still the last entry below.
  Close();
  EXPECT_FALSE(net().Showing());
  EXPECT_EQ(log.back(), "opened");
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"loaded", "opened", "closed"}));

  // Even this refusal is not reported by the call itself but by the failed event one frame later.
  ad->Show();  // an ad is shown once
  Frames(1);
  EXPECT_EQ(log.back(), "failed: The ad has already been shown.");
  EXPECT_FALSE(net().Showing());
}

TEST_F(AdsNetworkTest, RewardIsGrantedOnlyWhenWatchedToTheEnd) {
  std::vector<std::shared_ptr<RewardedAd>> ads;
  // Both ads are loaded up front, so that one can be watched to the end and the other closed
  // early.
  for (int i = 0; i < 2; ++i)
    RewardedAd::Load("unit-r", {},
                     [&](std::shared_ptr<RewardedAd> a, std::optional<AdError>) { ads.push_back(a); });
  Frames(5);
  ASSERT_EQ(ads.size(), 2u);
  std::vector<Subscription> subscriptions;
  for (auto& ad : ads) {
    subscriptions.push_back(ad->OnAdFullScreenContentOpened += [&] { log.push_back("opened"); });
    subscriptions.push_back(ad->OnAdFullScreenContentClosed += [&] { log.push_back("closed"); });
  }
  // watched to the end: opened, reward, closed
  ads[0]->Show([&](const Reward& r) { log.push_back("reward " + r.type); });
  // 21 frames are 2.1 s, past both the close delay and the 2 s length, so the reward has been
  // granted before the ad is closed.
  Frames(static_cast<int>(2.0f / kDt) + 1);
  ASSERT_TRUE(net().CloseShownAd());
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"opened", "reward coins", "closed"}));

  // closed after the countdown but before the end: no reward
  log.clear();
  ads[1]->Show([&](const Reward&) { log.push_back("reward"); });
  // Close steps 11 frames, and 1.1 s lies between the 1 s countdown and the 2 s length.
  Close();
  // Steps well past the moment the reward would have been due, to show that a closed ad does not
  // grant it late.
  Frames(30);
  EXPECT_EQ(log, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(AdsNetworkTest, FailingLoadsReportAnErrorAndOnlyOneAdShowsAtATime) {
  net().Settings().failingUnits = {"bad-unit"};
  net().Settings().failMessage = "No fill.";
  std::optional<AdError> error;
  // Starts as true, so the false expected below can come only from a callback that really ran.
  bool gotAd = true;
  InterstitialAd::Load("bad-unit", {}, [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError> e) {
    gotAd = a != nullptr;
    error = e;
  });
  std::vector<std::shared_ptr<InterstitialAd>> good;
  for (int i = 0; i < 2; ++i)
    InterstitialAd::Load("good-unit", {}, [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError>) {
      good.push_back(a);
    });
  Frames(5);
  EXPECT_FALSE(gotAd);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message, "No fill.");
  ASSERT_EQ(good.size(), 2u);

  good[0]->Show();
  bool secondFailed = false;
  auto sub4 = good[1]->OnAdFullScreenContentFailed += [&](const AdError&) { secondFailed = true; };
  // Refused because good[0] is on screen. Unlike showing an ad a second time, this does not use
  // the ad up.
  good[1]->Show();
  Frames(1);
  EXPECT_TRUE(secondFailed);
  EXPECT_TRUE(good[1]->CanShowAd());  // it can be shown later
}

TEST_F(AdsNetworkTest, BannersLoadAndToggleVisibility) {
  BannerView top("unit-b", AdSize::Banner(), AdPosition::Top);
  std::vector<std::string> events;
  auto sub5 = top.OnBannerAdLoaded += [&] { events.push_back("loaded"); };
  // A loaded banner appears without a call to Show; until the delay has passed nothing is visible.
  top.LoadAd({});
  EXPECT_TRUE(net().VisibleBanners().empty());
  Frames(5);
  EXPECT_EQ(events, std::vector<std::string>{"loaded"});
  ASSERT_EQ(net().VisibleBanners().size(), 1u);
  EXPECT_EQ(net().VisibleBanners()[0]->Position(), AdPosition::Top);
  top.Hide();
  EXPECT_TRUE(net().VisibleBanners().empty());
  top.Show();
  EXPECT_EQ(net().VisibleBanners().size(), 1u);
  {
    BannerView failing("x", AdSize::Banner(), AdPosition::Bottom);
    // Set after the top banner has loaded, so just the new banner fails. No unit has to be named,
    // in contrast to failingUnits.
    net().Settings().failLoads = true;
    auto onFailed = failing.OnBannerAdLoadFailed += [&](const AdError&) { events.push_back("failed"); };
    failing.LoadAd({});
    Frames(5);
  }
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "failed"}));
  top.Destroy();
  EXPECT_TRUE(net().VisibleBanners().empty());
}

TEST_F(AdsNetworkTest, InitialisationAndConsentFollowTheSettings) {
  // One row gives two settings and their results. When the update fails, the status stays Unknown
  // and ads may not be requested even after the wait.
  struct Case {
    bool required, updateFails;
    ConsentStatus afterUpdate;
    bool canRequestAfterForm;
  };
  const Case cases[] = {
      {false, false, ConsentStatus::NotRequired, true},
      {true, false, ConsentStatus::Required, true},
      {false, true, ConsentStatus::Unknown, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.required * 2 + c.updateFails);
    // Initialisation and consent state would otherwise carry over from the previous row.
    AdNetwork::Reset();
    net().Settings().consentRequired = c.required;
    net().Settings().consentUpdateFails = c.updateFails;
    std::vector<std::string> steps;
    net().Initialize([&](const InitializationStatus&) { steps.push_back("init"); });
    ConsentInformation::Update({}, [&](std::optional<AdError> e) {
      steps.push_back(e ? "update error" : "updated");
      // The form is asked for only after a successful update, so the failing row ends with "update
      // error" and has no third step.
      if (e) return;
      ConsentInformation::LoadAndShowConsentFormIfRequired(
          [&](std::optional<AdError> fe) { steps.push_back(fe ? "form error" : "dismissed"); });
    });
    EXPECT_FALSE(net().Initialized());
    Frames(1);
    EXPECT_TRUE(net().Initialized());
    EXPECT_EQ(ConsentInformation::Status(), c.afterUpdate);
    // Restricts just the rows where consent is required: there, ads must wait for the user's
    // answer. For the other rows the condition holds by itself.
    EXPECT_FALSE(ConsentInformation::CanRequestAds() && c.required);
    Frames(1);
    GameObject* form = world.Find("AdNetwork/ConsentForm");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->ActiveInHierarchy(), c.required);  // drawn while the user answers
    // The simulated user answers without a tap, and within this second the form is gone.
    // "dismissed" is also reported when no form was needed.
    Frames(10);
    EXPECT_FALSE(form->ActiveInHierarchy());
    EXPECT_EQ(ConsentInformation::CanRequestAds(), c.canRequestAfterForm);
    std::vector<std::string> expected = {"init", c.updateFails ? "update error" : "updated"};
    if (!c.updateFails) expected.push_back("dismissed");
    EXPECT_EQ(steps, expected);
  }
}

TEST_F(AdsNetworkTest, ShownAdIsDrawnAndClosedByTappingItsButtonAfterTheCountdown) {
  Application app(world);
  // The size sets the numbers used below: the screen is 960 wide and its centre lies at 480, 270.
  ASSERT_TRUE(app.Open({.headless = true, .width = 960, .height = 540}));
  BannerView banner("unit-b", AdSize::Banner(), AdPosition::Bottom);
  banner.LoadAd({});
  std::shared_ptr<InterstitialAd> ad;
  InterstitialAd::Load("unit-i", {},
                       [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError>) { ad = a; });
  app.StepFrames(6, kDt);
  ASSERT_TRUE(ad);
  GameObject* shown = world.Find("AdNetwork/TestAd");
  ASSERT_TRUE(shown);
  EXPECT_FALSE(shown->ActiveInHierarchy());
  EXPECT_TRUE(world.Find("AdNetwork/BannerBottom")->ActiveInHierarchy());
  EXPECT_FALSE(world.Find("AdNetwork/BannerTop")->ActiveInHierarchy());

  bool closed = false;
  auto sub6 = ad->OnAdFullScreenContentClosed += [&] { closed = true; };
  ad->Show();
  app.StepFrames(1, kDt);
  EXPECT_TRUE(shown->ActiveInHierarchy());
  GameObject* button = world.Find("AdNetwork/TestAd/BtnClose");
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->ActiveInHierarchy());
  auto screen = app.ScreenRectOf(shown);
  ASSERT_TRUE(screen);
  EXPECT_FLOAT_EQ(screen->width, 960);  // covers the screen

  // Together with the frame after Show this makes 11 frames, or 1.1 s, so the 1 s countdown is
  // over and the button appears.
  app.StepFrames(10, kDt);
  ASSERT_TRUE(button->ActiveInHierarchy());
  auto rect = app.ScreenRectOf(button);
  ASSERT_TRUE(rect);
  EXPECT_GT(rect->x, 480);  // top right corner
  EXPECT_GT(rect->y, 270);
  app.Tap(rect->Center());
  // The closed event comes a frame after the closing itself, so one frame would not leave room for
  // both the tap and the event.
  app.StepFrames(2, kDt);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(net().Showing());
  EXPECT_FALSE(shown->ActiveInHierarchy());
}

}  // namespace
