/*
 * Runs the promo popup and sidebar, the parental gate and the rate-us prompt in a headless engine
 * at three screen shapes, checking when they show, whether they fit and where a tap leads. Set-up
 * serves the store files, registers the scenes and opens the window. Each test then calls Start(),
 * which loads the first scene and looks up the systems that the other helpers use. Tests go on by
 * loading scenes, stepping frames and tapping objects, and read links back from the recorded
 * UrlOpener requests. The content URL and the UrlOpener state are static, so tear-down resets
 * them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "content/Settings.h"
#include "core/KEngine.h"
#include "kids/PLParentalAnswer.h"
#include "kids/PLParentalQuestion.h"
#include "kids/PLParentalSystem.h"
#include "platform/app/Application.h"
#include "platform/gui/Text.h"
#include "platform/io/DataFolder.h"
#include "platform/os/UrlOpener.h"
#include "platform/scene/World.h"
#include "promo/VGPromoPopup.h"
#include "promo/VGPromoSidebar.h"
#include "promo/VGPromoSystem.h"
#include "promo/VGRateUs.h"
#include "promo/VGSidebarItemBase.h"
#include "scenes/engine/BuildEngine.h"
#include "scenes/engine/SystemTemplates.h"
#include "scenes/kit/Canvases.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"
#include "ui/VGAlertSystem.h"

using platform::UrlOpener;
using Velgra::Peeklet::PLParentalSystem;
using Velgra::Promo::VGPromoPopup;
using Velgra::Promo::VGPromoSidebar;
using Velgra::Promo::VGPromoSystem;
namespace fs = std::filesystem;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// One window size in pixels; the name ends up in test names and screenshot files.
struct Screen {
  const char* name;
  int width, height;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in failure
// messages instead of the raw bytes.
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

// The whole engine over bare scenes, with the bundled promo store served on a loopback port.
class PromoPanelsTest : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    // Set before any scene builds the engine, so that stored data goes to this fixture's own
    // temporary folder.
    platform::DataFolder::SetPath(data.Path());
    UrlOpener::ClearRequests();
    UrlOpener::SetRecordOnly(true);
    oldContentUrl = Velgra::Hog::Settings::ContentUrl();
    const fs::path store = fs::path(PEEKLET_SOURCE_DIR) / "cdn/promo/peeklet";
    auto& s = server.Server();
    // One request per connection: an idle kept-alive connection would otherwise hold a worker
    // thread of the server until it times out.
    s.set_keep_alive_max_count(1);
    // The handler outlives SetUp(), so it captures the path by value.
    s.Get("/promo/peeklet/cp.json", [store](const httplib::Request&, httplib::Response& res) {
      res.set_content(peeklet::test::ReadFile(store / "cp.json"), "application/json");
    });
    // The name is compared when the request arrives, not when the handler is registered, so a test
    // can still choose the failing picture after SetUp().
    s.Get(R"(/promo/peeklet/imgs/(.+))", [this, store](const httplib::Request& req, httplib::Response& res) {
      const std::string name = req.matches[1];
      if (name == failingPicture) {
        res.status = 404;
        return;
      }
      res.set_content(peeklet::test::ReadFile(store / "imgs" / name), "image/png");
    });
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Velgra::Hog::Settings::SetContentUrl(server.Url("")));
    // All three scenes get the same engine and an empty canvas. Any difference in what the panels
    // do between them comes from the scene's name.
    for (const char* name : {"Menu", "MenuHiddenObjects", "GameHiddenObjects"})
      world.RegisterScene(name, [](platform::World& w) {
        scenes::BuildEngine(w);
        scenes::kit::SceneCanvas(w, "Canvas");
      });
    ASSERT_TRUE(app.Open({true, GetParam().width, GetParam().height, "test"}));
  }
  void TearDown() override {
    app.Close();
    UrlOpener::SetRecordOnly(false);
    UrlOpener::ClearRequests();
    Velgra::Hog::Settings::SetContentUrl(oldContentUrl);
  }

  // Starts on the main menu and waits until every promo group has been announced.
  void Start() {
    ASSERT_TRUE(world.LoadSceneNow("Menu"));
    engine = Kibero::Core::KEngine::Instance();
    promo = engine->GetSystem<VGPromoSystem>();
    popup = promo->GetController<VGPromoPopup>();
    sidebar = promo->GetController<VGPromoSidebar>();
    gate = engine->GetSystem<PLParentalSystem>();
    rateUs = engine->GetSystem<Velgra::VGRateUs>();
    ASSERT_TRUE(popup && sidebar && gate && rateUs);
    // The downloads take real time while Step() advances simulated time, so the limit is on the
    // wall clock and not on a number of frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!promo->Finished() && std::chrono::steady_clock::now() < deadline) world.Step(kDt);
    // The loop also ends at the deadline; this check tells a loaded store from a timeout.
    ASSERT_TRUE(promo->AppModel());
  }
  // Loads a scene, which counts as one scene change for the prompts, then runs 30 frames (half a
  // second) so that panels can finish moving before a test looks at them.
  void Load(const char* scene) {
    ASSERT_TRUE(world.LoadSceneNow(scene));
    Frames(30);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kDt);
  }
  // ASSERT macros need a void function, so a missing rectangle is reported with EXPECT and an
  // empty one is returned to let the test go on.
  platform::Rect RectOf(const platform::GameObject* go) {
    auto r = app.ScreenRectOf(go);
    EXPECT_TRUE(r.has_value());
    return r.value_or(platform::Rect{});
  }
  // Allows half a pixel of rounding on each side: on a 1920 wide screen a right edge at 1920.4
  // passes and one at 1920.6 fails.
  bool OnScreen(const platform::GameObject* go) {
    const platform::Rect r = RectOf(go);
    const platform::Vec2 size = app.ScreenSize();
    return r.xMin() >= -0.5f && r.yMin() >= -0.5f && r.xMax() <= size.x + 0.5f && r.yMax() <= size.y + 0.5f;
  }
  void Tap(const platform::GameObject* go) { app.Tap(RectOf(go).Center()); }
  // Needs an open gate. The question has three steps, and each right tap leads to the next one, so
  // the answers are read afresh on each round. The inner loop stops right after its tap because
  // the list it walks may have changed by then.
  void AnswerGate() {
    for (int i = 0; i < 3; ++i) {
      auto* q = gate->CurrentQuestion();
      ASSERT_NE(q, nullptr);
      for (auto* a : q->CurrentAnswers())
        if (a->isCorrect) {
          Tap(a->gameObject());
          break;
        }
      Frames(1);
    }
  }
  // Writes the frame when PEEKLET_SHOTS names a folder (the developer's look at the panels).
  void Shot(const std::string& what) {
    const char* dir = std::getenv("PEEKLET_SHOTS");
    if (!dir) return;
    app.SaveScreenshot((fs::path(dir) / (what + "_" + GetParam().name + ".png")).string());
  }

  peeklet::test::TempFolder data{"peeklet-panels"};
  std::string failingPicture;  // answered with 404; set before Start()
  // Declared after failingPicture and so destroyed before it: the picture handler reads that
  // string from the server's side.
  testsupport::LoopbackServer server;
  std::string oldContentUrl;
  platform::World world;
  // Built on the world, so it has to be declared after it; it is also destroyed first.
  platform::Application app{world};
  Kibero::Core::KEngine* engine = nullptr;
  VGPromoSystem* promo = nullptr;
  VGPromoPopup* popup = nullptr;
  VGPromoSidebar* sidebar = nullptr;
  PLParentalSystem* gate = nullptr;
  Velgra::VGRateUs* rateUs = nullptr;
};

// The popup's count starts after the load in Start(), so the changes below are its first to its
// fourth.
TEST_P(PromoPanelsTest, PopupTakesTurnsEveryFourthSceneChangeAndAsksTheGate) {
  Start();
  ASSERT_TRUE(popup->IsReady);
  EXPECT_EQ(popup->Links().size(), 3u);
  // Odd changes load "MenuHiddenObjects". The third and fourth changes therefore load the same
  // scene twice, and the reload counts like any other change.
  for (int change = 1; change <= 3; ++change) {
    Load(change % 2 ? "MenuHiddenObjects" : "Menu");
    EXPECT_FALSE(popup->Active()) << change;
  }
  Load("MenuHiddenObjects");
  ASSERT_TRUE(popup->Active());
  EXPECT_EQ(popup->CurShowingModel()->Model.id, "bubble_garden");
  EXPECT_EQ(popup->txtTitle->GetText(), "Bubble Garden");
  EXPECT_TRUE(popup->imgThumb->GetSprite() && popup->imgIcon->GetSprite());
  for (const char* part :
       {scenes::engine_path::kPromoCard, scenes::engine_path::kPromoGet, scenes::engine_path::kPromoClose})
    EXPECT_TRUE(OnScreen(world.Find(part))) << part;
  Shot("promo_popup");

  Tap(world.Find(scenes::engine_path::kPromoGet));
  Frames(30);
  EXPECT_TRUE(gate->IsOpen());
  EXPECT_TRUE(UrlOpener::Requests().empty());  // nothing leaves before a grown-up answers
  AnswerGate();
  ASSERT_EQ(UrlOpener::Requests().size(), 1u);
  EXPECT_EQ(UrlOpener::Requests()[0].url, "https://example.com/apps/bubble_garden?store=amazon");
  EXPECT_TRUE(UrlOpener::Requests()[0].throughGate);

  // Gives the gate time to go away. The popup is still open beneath it and has to be closed by its
  // own button.
  Frames(30);
  Tap(world.Find(scenes::engine_path::kPromoClose));
  Frames(30);
  EXPECT_FALSE(popup->Active());
  // Four more changes bring the popup up again, now with the next app in turn.
  for (int change = 0; change < 4; ++change) Load("Menu");
  EXPECT_EQ(popup->CurShowingModel()->Model.id, "tiny_trains");
}

TEST_P(PromoPanelsTest, SidebarShowsInMenuScenesOnlyAndItsIconsAskTheGate) {
  sidebar = nullptr;
  Start();
  EXPECT_TRUE(sidebar->IsReady.Value());
  EXPECT_TRUE(sidebar->IsShowing.Value());  // "Menu" has "Menu" in its name
  Load("GameHiddenObjects");
  EXPECT_FALSE(sidebar->IsShowing.Value());
  for (auto* item : sidebar->Items()) {
    EXPECT_FALSE(item->gameObject()->ActiveSelf());
    EXPECT_FALSE(item->IsPulsing() || item->IsWaiting());  // hidden icons stop pulsing
  }
  Load("MenuHiddenObjects");
  ASSERT_EQ(sidebar->Items().size(), 3u);
  for (auto* item : sidebar->Items()) EXPECT_TRUE(item->IsWaiting() && !item->IsPulsing());
  // 190 frames are about 3.2 s, and Load() has already run half a second, so the longest wait is
  // over.
  Frames(190);  // every icon's first wait (1 to 3 s) is over: each pulses
  for (auto* item : sidebar->Items()) EXPECT_TRUE(item->IsPulsing());
  for (auto* item : sidebar->Items()) {
    EXPECT_TRUE(item->gameObject()->ActiveInHierarchy());
    EXPECT_TRUE(item->img->GetSprite());
    EXPECT_TRUE(OnScreen(item->gameObject()));
    // A tenth of the height is 108 pixels here, since all three screens are 1080 high.
    EXPECT_GE(RectOf(item->gameObject()).height, 0.1f * app.ScreenSize().y);  // a big touch target
  }
  Shot("promo_sidebar");
  Tap(sidebar->Items()[1]->gameObject());
  Frames(30);
  EXPECT_TRUE(gate->IsOpen());
  EXPECT_TRUE(UrlOpener::Requests().empty());
  AnswerGate();
  ASSERT_EQ(UrlOpener::Requests().size(), 1u);
  EXPECT_EQ(UrlOpener::Requests()[0].url, "https://example.com/apps/tiny_trains?store=amazon");
}

// Prompts for grown-ups never open over a level: one that comes due there opens on the next menu
// (one at a time), one left open is taken down and comes back, and the sidebar's icons stay in
// while a prompt, the gate or the alert covers the menu.
TEST_P(PromoPanelsTest, PromptsWaitForTheNextMenuAndTheSidebarStaysInUnderThem) {
  Start();  // scene change 1 of the run; the popup counts from the next, once it is ready
  auto popupOpen = [&] { return popup->Active(); };
  Load("MenuHiddenObjects");
  Load("Menu");
  EXPECT_TRUE(sidebar->IsOut());
  // Run change 4 is the popup's third, one short of its turn.
  Load("GameHiddenObjects");
  EXPECT_FALSE(popup->IsDue());
  Load("GameHiddenObjects");  // the popup's fourth change: due, and waiting
  EXPECT_FALSE(popupOpen());
  EXPECT_TRUE(popup->IsDue());
  Load("MenuHiddenObjects");  // run change 6
  ASSERT_TRUE(popupOpen());
  EXPECT_EQ(popup->CurShowingModel()->Model.id, "bubble_garden");
  EXPECT_FALSE(popup->IsDue());
  EXPECT_FALSE(sidebar->IsOut());
  for (auto* item : sidebar->Items()) EXPECT_FALSE(item->gameObject()->ActiveSelf());
  Load("GameHiddenObjects");  // 7: taken down with the menu; the rate-us prompt comes due
  EXPECT_FALSE(popupOpen());
  EXPECT_TRUE(popup->IsDue());
  EXPECT_FALSE(rateUs->IsShowing());
  EXPECT_TRUE(rateUs->IsDue());
  Load("Menu");  // 8: the popup comes back; the rate-us prompt waits for it
  ASSERT_TRUE(popupOpen());
  // A popup that was taken down counts as shown: it comes back with the next app, not with the one
  // that was cut off.
  EXPECT_EQ(popup->CurShowingModel()->Model.id, "tiny_trains");
  EXPECT_FALSE(rateUs->IsShowing());
  popup->Hide();
  Frames(30);
  EXPECT_FALSE(popupOpen());
  EXPECT_TRUE(sidebar->IsOut());
  // The popup counts from the change at which it came due (5), not from the one at which it opened
  // (6), so changes 6, 7, 8 and 9 make four.
  Load("MenuHiddenObjects");  // 9: the popup's fourth change since it came due
  ASSERT_TRUE(popupOpen());
  EXPECT_FALSE(rateUs->IsShowing());
  popup->Hide();
  Frames(30);
  // The popup's count began again at change 9, so it isn't due and the rate-us prompt, waiting
  // since change 7, gets its turn.
  Load("Menu");  // 10
  ASSERT_TRUE(rateUs->IsShowing());
  EXPECT_FALSE(rateUs->IsDue());
  EXPECT_EQ(rateUs->Counter(), 3);  // counted at changes 8, 9 and 10
  EXPECT_FALSE(sidebar->IsOut());
  rateUs->Show(false);
  Frames(2);
  EXPECT_TRUE(sidebar->IsOut());
  gate->Show(nullptr);
  Frames(30);
  EXPECT_FALSE(sidebar->IsOut());
  gate->Hide();
  Frames(30);
  EXPECT_TRUE(sidebar->IsOut());
  Kibero::UI::KAlertSystem::ShowOptions notice;
  notice.Title = "Oops";
  engine->GetSystem<Velgra::VGAlertSystem>()->Show(notice);
  Frames(30);
  EXPECT_FALSE(sidebar->IsOut());
  for (auto* item : sidebar->Items()) EXPECT_FALSE(item->gameObject()->ActiveSelf());
}

// An icon whose picture did not arrive would be an empty box that opens the gate for nothing: it
// stays hidden, and the others close up.
TEST_P(PromoPanelsTest, SidebarIconWithoutItsPictureStaysHidden) {
  failingPicture = "dino_doodles_icon.png";
  Start();
  Load("MenuHiddenObjects");
  // The icon without a picture keeps its item in the list; it is just inactive.
  ASSERT_EQ(sidebar->Items().size(), 3u);
  std::vector<platform::Rect> shown;
  for (auto* item : sidebar->Items()) {
    const bool dino = item->Model()->Model.id == "dino_doodles";
    EXPECT_EQ(item->gameObject()->ActiveSelf(), !dino) << item->Model()->Model.id;
    EXPECT_EQ(item->HasPicture(), !dino);
    if (!dino) shown.push_back(RectOf(item->gameObject()));
  }
  ASSERT_EQ(shown.size(), 2u);
  // Y grows upwards and the first icon is the upper one, so this is the gap between them. It must
  // be a fifth of the icon height: 30 pixels for an icon 150 pixels high.
  EXPECT_NEAR(shown[0].yMin() - shown[1].yMax(), shown[0].height * 30 / 150, 1.0f);  // one spacing apart
  Shot("promo_sidebar_missing_icon");
}

TEST_P(PromoPanelsTest, GatePanelAndItsWrongAnswerFitTheScreen) {
  Start();
  gate->Show(nullptr);
  Frames(30);
  auto* q = gate->CurrentQuestion();
  ASSERT_NE(q, nullptr);
  EXPECT_TRUE(OnScreen(world.Find(scenes::engine_path::kGateBox)));
  EXPECT_TRUE(OnScreen(world.Find(scenes::engine_path::kGateClose)));
  for (auto* key : q->CurrentAnswers()) {
    EXPECT_TRUE(OnScreen(key->gameObject()));
    // At least 86.4 pixels on these 1080 pixel high screens.
    EXPECT_GE(RectOf(key->gameObject()).height, 0.08f * app.ScreenSize().y);
  }
  Shot("gate");
  // One right answer first, so that the wrong one below is given in the middle of a sequence.
  for (auto* a : q->CurrentAnswers())
    if (a->isCorrect) {
      Tap(a->gameObject());
      break;
    }
  Frames(2);
  EXPECT_EQ(q->CurrentStep(), 1);
  Shot("gate_entering");
  // The answers are read again because they now belong to the second step.
  for (auto* a : q->CurrentAnswers())
    if (!a->isCorrect) {
      Tap(a->gameObject());
      break;
    }
  Frames(30);
  EXPECT_TRUE(gate->IsWrong());
  Shot("gate_wrong");
}

TEST_P(PromoPanelsTest, RateUsPromptLooksFinished) {
  Start();
  // Opened directly, without the seven scene changes it would normally take; only the layout
  // matters here.
  rateUs->Show(true);
  Frames(10);
  for (const char* part : {scenes::engine_path::kRateUsBox, scenes::engine_path::kRateUsLove,
                           scenes::engine_path::kRateUsHate, scenes::engine_path::kRateUsClose})
    EXPECT_TRUE(OnScreen(world.Find(part))) << part;
  Shot("rate_us");
}

// The suffix is part of the full test name, for example
// "Screens/PromoPanelsTest.RateUsPromptLooksFinished/s16x9".
INSTANTIATE_TEST_SUITE_P(Screens, PromoPanelsTest,
                         ::testing::Values(Screen{"16x9", 1920, 1080}, Screen{"4x3", 1440, 1080},
                                           Screen{"19x9", 2340, 1080}),
                         [](const auto& info) { return std::string("s") + info.param.name; });

}  // namespace
