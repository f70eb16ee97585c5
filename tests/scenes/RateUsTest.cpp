/*
 * Checks the rate-us prompt's schedule and its three answers on four combinations of platform and
 * billing mode. Set-up fixes the platform before the first scene builds the engine, and that first
 * load already counts as scene change one. Tests then move with ChangeScenesTo(), which takes the
 * total for the run, and tap the prompt's buttons by path. Store links are recorded by UrlOpener
 * and compared with the one the case expects.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "audio/KAudioSystem.h"
#include "audio/KSfxManager.h"
#include "content/Settings.h"
#include "core/KEngine.h"
#include "kids/PLParentalAnswer.h"
#include "kids/PLParentalQuestion.h"
#include "kids/PLParentalSystem.h"
#include "platform/app/Application.h"
#include "platform/io/DataFolder.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/UrlOpener.h"
#include "platform/scene/World.h"
#include "promo/VGRateUs.h"
#include "scenes/engine/BuildEngine.h"
#include "scenes/engine/SystemTemplates.h"
#include "scenes/kit/Canvases.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

using platform::RuntimePlatform;
using platform::UrlOpener;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// One platform set-up and what the prompt is expected to do there.
struct PlatformCase {
  const char* name;
  RuntimePlatform platform;
  const char* billingMode;  // null: no "BillingMode" resource
  const char* storeUrl;     // the love answer's link; null when the prompt never shows
};

void PrintTo(const PlatformCase& c, std::ostream* os) { *os << c.name; }

class RateUsTest : public ::testing::TestWithParam<PlatformCase> {
 protected:
  void SetUp() override {
    // Has to come before the scene load below, which builds the engine for this platform.
    platform::PlatformInfo::Get().platform = GetParam().platform;
    if (GetParam().billingMode) platform::PlatformInfo::Get().billingMode = GetParam().billingMode;
    platform::DataFolder::SetPath(data.Path());
    UrlOpener::ClearRequests();
    UrlOpener::SetRecordOnly(true);
    oldContentUrl = Velgra::Hog::Settings::ContentUrl();
    // Nothing listens at this address, so content requests are refused and the test depends on no
    // server.
    ASSERT_TRUE(Velgra::Hog::Settings::SetContentUrl(testsupport::LoopbackServer::RefusedUrl("")));
    for (const char* name : {"Menu", "MenuHiddenObjects"})
      world.RegisterScene(name, [](platform::World& w) {
        scenes::BuildEngine(w);
        scenes::kit::SceneCanvas(w, "Canvas");
      });
    ASSERT_TRUE(app.Open({true, 1920, 1080, "test"}));
    ASSERT_TRUE(world.LoadSceneNow("Menu"));  // the first scene change
    auto* engine = Kibero::Core::KEngine::Instance();
    rateUs = engine->GetSystem<Velgra::VGRateUs>();
    gate = engine->GetSystem<Velgra::Peeklet::PLParentalSystem>();
    sfx = engine->GetSystem<Kibero::Audio::KAudioSystem>()->GetManager<Kibero::Audio::KSfxManager>();
    // Matches the one load above; ChangeScenesTo() relies on this count being right.
    changes = 1;
  }
  void TearDown() override {
    app.Close();
    UrlOpener::SetRecordOnly(false);
    UrlOpener::ClearRequests();
    Velgra::Hog::Settings::SetContentUrl(oldContentUrl);
  }

  // Scene changes until the count of the run reaches total.
  void ChangeScenesTo(int total) {
    // The total is absolute: from 1, a total of 6 makes five loads, and a total already reached
    // makes none. Odd counts lead to "MenuHiddenObjects" and even ones to "Menu", so the scene
    // differs at each change.
    for (; changes < total; ++changes) {
      ASSERT_TRUE(world.LoadSceneNow(changes % 2 ? "MenuHiddenObjects" : "Menu"));
      Frames(2);
    }
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kDt);
  }
  void Tap(const char* path) {
    auto r = app.ScreenRectOf(world.Find(path));
    ASSERT_TRUE(r.has_value()) << path;
    app.Tap(r->Center());
  }
  bool Shows() const { return rateUs->IsShowing(); }
  // A case without a store link stands for a platform on which the prompt must stay away.
  bool NeverShows() const { return GetParam().storeUrl == nullptr; }

  peeklet::test::TempFolder data{"peeklet-rateus"};
  std::string oldContentUrl;
  platform::World world;
  platform::Application app{world};
  Velgra::VGRateUs* rateUs = nullptr;
  Velgra::Peeklet::PLParentalSystem* gate = nullptr;
  Kibero::Audio::KSfxManager* sfx = nullptr;
  int changes = 0;
};

TEST_P(RateUsTest, ComesEverySeventhSceneChangeAndClosingOnlyHidesIt) {
  ChangeScenesTo(6);
  EXPECT_FALSE(Shows());
  ChangeScenesTo(7);
  // The seventh change sets the counter back to zero, whether or not the prompt may show.
  EXPECT_EQ(rateUs->Counter(), 0);  // the counter runs on every platform
  if (NeverShows()) {
    EXPECT_FALSE(Shows());
    EXPECT_FALSE(rateUs->rootCanvas->gameObject()->ActiveSelf());
    // Goes past two more turns, at changes 14 and 21.
    ChangeScenesTo(21);
    EXPECT_FALSE(Shows());
    return;
  }
  ASSERT_TRUE(Shows());
  Tap(scenes::engine_path::kRateUsClose);
  EXPECT_FALSE(Shows());
  EXPECT_TRUE(sfx->IsSoundPlaying("tap"));
  // Closing leaves the count alone: it began again at change 7, so 13 is the sixth change since
  // and 14 the seventh.
  ChangeScenesTo(13);
  EXPECT_FALSE(Shows());
  ChangeScenesTo(14);
  EXPECT_TRUE(Shows());
}

TEST_P(RateUsTest, HateAnswerStopsItForTheRun) {
  if (NeverShows()) GTEST_SKIP() << "never shown here";
  ChangeScenesTo(7);
  ASSERT_TRUE(Shows());
  Tap(scenes::engine_path::kRateUsHate);
  EXPECT_FALSE(Shows());
  EXPECT_TRUE(rateUs->StopRateUs.Value());
  // The turns at changes 14, 21 and 28 all have to pass without a prompt.
  ChangeScenesTo(30);
  EXPECT_FALSE(Shows());
  EXPECT_TRUE(UrlOpener::Requests().empty());
}

TEST_P(RateUsTest, LoveAnswerOpensTheStorePageOnlyThroughTheGate) {
  if (NeverShows()) GTEST_SKIP() << "never shown here";
  ChangeScenesTo(7);
  ASSERT_TRUE(Shows());
  Tap(scenes::engine_path::kRateUsLove);
  EXPECT_FALSE(Shows());
  // The love answer stops the prompt as soon as it is tapped, before the gate is answered.
  EXPECT_TRUE(rateUs->StopRateUs.Value());
  EXPECT_TRUE(gate->IsOpen());
  EXPECT_TRUE(UrlOpener::Requests().empty());
  Frames(30);
  // One right answer for each of the gate's three rows. The break matters because the tap moves
  // the question on while its answers are being walked.
  for (int row = 0; row < 3; ++row) {
    for (auto* a : gate->CurrentQuestion()->CurrentAnswers())
      if (a->isCorrect) {
        auto r = app.ScreenRectOf(a->gameObject());
        app.Tap(r->Center());
        break;
      }
    Frames(1);
  }
  ASSERT_EQ(UrlOpener::Requests().size(), 1u);
  EXPECT_EQ(UrlOpener::Requests()[0].url, GetParam().storeUrl);
  ChangeScenesTo(30);
  EXPECT_FALSE(Shows());
}

// On desktop the billing mode picks the store: none gives the amazon link and "GooglePlay" the
// google one. With the same mode on Android the prompt never shows.
INSTANTIATE_TEST_SUITE_P(
    Platforms, RateUsTest,
    ::testing::Values(PlatformCase{"desktop", RuntimePlatform::Desktop, nullptr,
                                   "https://example.com/apps/peeklet?store=amazon"},
                      PlatformCase{"ios", RuntimePlatform::Ios, nullptr,
                                   "https://example.com/apps/peeklet?store=ios"},
                      PlatformCase{"desktopGoogle", RuntimePlatform::Desktop, "GooglePlay",
                                   "https://example.com/apps/peeklet?store=google"},
                      PlatformCase{"android", RuntimePlatform::Android, "GooglePlay", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
