#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/json/JsonText.h"
#include "scenes/GameHiddenObjects.h"
#include "scenes/MenuHiddenObjectsScene.h"
#include "scenes/MenuScene.h"
#include "scenes/SplatScene.h"
#include "scenes/engine/SystemTemplates.h"
#include "support/GameDriver.h"
#include "support/LoopbackServer.h"
#include "support/Tappables.h"
#include "support/TempFolder.h"

namespace {

using platform::OrderedJson;

const std::string kEnd = std::string(scenes::level_path::kEndButtons) + "/";
const std::string kSidebar = scenes::engine_path::kPromoSidebar;

struct Shape {
  const char* name;
  const char* size;
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

// The real game with the promo store served, played as a child plays it, watching at every step
// what is on the screen.
class Session : public peeklet::test::GameDriver {
 public:
  Session(const std::string& dataDir, const std::string& contentUrl, const std::string& size)
      : GameDriver({"--size", size, "--data-dir", dataDir, "--content-url", contentUrl}) {}

  void Step(int frames) {
    GameDriver::Step(frames);
    Check();
  }
  void Tap(const std::string& path) {
    Send({{"cmd", "tap"}, {"path", path}});
    Check();
  }

  // What may show now: prompts for grown-ups only on a menu, no ad over a level in play or the
  // arcade, and the sidebar neither out nor listed while a box or a level is up.
  void Check() {
    const OrderedJson s = State();
    const std::string scene = s["scene"];
    const OrderedJson& on = s["showing"];
    const bool menu = scene == "Menu" || scene == "MenuHiddenObjects";
    const bool popup = on["promoPopup"] == true, rateUs = on["rateUs"] == true;
    const bool inPlay = (s["level"].is_object() && s["level"]["over"] == false) || s["arcade"].is_object();
    EXPECT_FALSE(popup && !menu) << "the promo popup over " << scene;
    EXPECT_FALSE(rateUs && !menu) << "the rate-us prompt over " << scene;
    EXPECT_FALSE(on["ad"] == true && inPlay) << "an ad over play in " << scene;
    if (!menu) {
      m_popupWaits |= s["promo"]["popupDue"] == true;
      m_rateUsWaits |= s["promo"]["rateUsDue"] == true;
    }
    const bool boxUp = popup || rateUs || on["alert"] == true || on["parentalGate"] == true || !menu;
    if (!boxUp) return;
    EXPECT_FALSE(on["sidebar"] == true) << "the sidebar out in " << scene;
    const OrderedJson objects = Send({{"cmd", "objects"}})["objects"];
    for (const auto& o : objects) {
      const std::string path = o["path"];
      EXPECT_NE(path.rfind(kSidebar, 0), 0u) << path << " listed in " << scene;
    }
    ++m_checks;
  }

  // Steps until the scene has arrived and nothing is busy; a shown ad is closed as soon as it
  // lets itself be, and counted.
  void Settle() {
    for (int i = 0; i < 400; ++i) {
      const OrderedJson s = State();
      const OrderedJson& on = s["showing"];
      if (on["ad"] == true) {
        OrderedJson close = Send({{"cmd", "find"}, {"path", "AdNetwork/TestAd/BtnClose"}});
        if (close.value("found", false) && close["object"].value("active", false)) {
          Send({{"cmd", "tap"}, {"path", "AdNetwork/TestAd/BtnClose"}});
          ++adsShown;
        }
      } else if (s["content"]["hasInit"] == true && on["sceneChange"] == false && on["busy"] == false) {
        Step(30);  // the screen's entrance
        return;
      }
      Step(10);
    }
    ADD_FAILURE() << "the game did not settle";
  }

  // On a menu: a prompt that came due elsewhere shows here (the rate-us prompt may wait for the
  // popup); it is counted and closed.
  void ClosePrompts() {
    const OrderedJson on = State()["showing"];
    if (m_popupWaits) {
      EXPECT_TRUE(on["promoPopup"] == true) << "the due popup did not show on the menu";
    }
    if (m_rateUsWaits) {
      EXPECT_TRUE(on["rateUs"] == true || on["promoPopup"] == true) << "the due rate-us prompt did not show";
    }
    waitedAndShown += (m_popupWaits && on["promoPopup"] == true) + (m_rateUsWaits && on["rateUs"] == true);
    m_popupWaits = false;
    m_rateUsWaits = m_rateUsWaits && on["rateUs"] != true;
    if (on["promoPopup"] == true) {
      ++popupsOnMenu;
      Tap(scenes::engine_path::kPromoClose);
      Step(30);
    }
    if (State()["showing"]["rateUs"] == true) {
      ++rateUsOnMenu;
      Tap(scenes::engine_path::kRateUsClose);
      Step(10);
    }
  }

  // Plays the level on the screen to its win, a while of looking first.
  void Win() {
    ASSERT_EQ(State()["scene"], "GameHiddenObjects");
    ASSERT_TRUE(State()["level"]["playable"] == true);
    Step(240);
    for (int taps = 0; taps < 40 && State()["level"]["over"] == false; ++taps) {
      const OrderedJson objects = Send({{"cmd", "objects"}})["objects"];
      for (const auto& o : objects)
        if (o["kind"] == "hiddenObject" && o["visible"] == true) {
          Send({{"cmd", "tap"}, {"x", o["x"]}, {"y", o["y"]}});
          break;
        }
      Step(3);
    }
    Step(80);  // the end delay and the end screen's entrance
    ASSERT_EQ(State()["level"]["won"], true);
    ++levels;
  }

  int levels = 0, popupsOnMenu = 0, rateUsOnMenu = 0, adsShown = 0, adsOnNext = 0, waitedAndShown = 0;
  int m_checks = 0;
  bool m_popupWaits = false, m_rateUsWaits = false;  // came due away from the menus
};

class PlayComesFirst : public ::testing::TestWithParam<Shape> {};

// Thirty levels through the menus, Next and the ways back, and a round of the arcade: no promo
// popup, rate-us prompt or ad over play, each due prompt on the menu that follows, no ad between a
// level and the next one chosen with Next.
TEST_P(PlayComesFirst, ThirtyLevelsWithNothingForGrownUpsOverPlay) {
  peeklet::test::TempFolder data("peeklet-play-first");
  testsupport::LoopbackServer server;
  testsupport::ServePromoStore(server);
  ASSERT_TRUE(server.Start());
  Session game(data.Path().string(), server.Url(""), GetParam().size);
  game.Step(240);
  game.Settle();
  ASSERT_EQ(game.State()["promo"]["popupLinks"], 3);
  EXPECT_TRUE(game.State()["showing"]["sidebar"] == true);  // the main menu's own screen

  const char* packs[] = {"park", "kitchen", "toyroom", "beach", "farm", "traditional"};
  const char* modes[] = {"picture", "word", "collector", "challenge"};
  for (int round = 0; game.levels < 30; ++round) {
    SCOPED_TRACE("level " + std::to_string(game.levels));
    if (round == 4) {
      // a round of the arcade, from the main menu's mini-game choice
      game.Send({{"cmd", "load"}, {"scene", "Menu"}});
      game.Settle();
      game.ClosePrompts();
      game.Step(200);
      EXPECT_TRUE(game.State()["showing"]["sidebar"] == true);
      // the sticker book has the screen to itself
      game.Tap(scenes::menu_path::kStickers);
      game.Step(40);
      EXPECT_FALSE(game.State()["showing"]["sidebar"] == true);
      game.Tap(scenes::menu_path::kBookBack);
      game.Step(40);
      EXPECT_TRUE(game.State()["showing"]["sidebar"] == true);
      game.Tap(scenes::menu_path::kArcade);
      game.Step(60);
      EXPECT_FALSE(game.State()["showing"]["sidebar"] == true);  // the mini-game choice
      game.Tap(scenes::menu_path::kMiniSplat);
      game.Settle();
      ASSERT_EQ(game.State()["scene"], "Splat");
      for (int i = 0; i < 70; ++i) game.Step(60);
      game.Tap(scenes::splat_path::kEndHome);
      game.Settle();
      game.ClosePrompts();
    }
    game.Send({{"cmd", "select"},
               {"pack", packs[round % 6]},
               {"gameplay", modes[(round / 6 + round) % 4]},
               {"level", 0}});
    game.Settle();
    ASSERT_NO_FATAL_FAILURE(game.Win());
    if (round % 2 == 0 && game.levels < 30) {
      // on with Next: straight into the pack's next level
      const int before = game.adsShown;
      game.Tap(kEnd + "BtnNext");
      game.Settle();
      game.adsOnNext += game.adsShown - before;
      ASSERT_NO_FATAL_FAILURE(game.Win());
    }
    // back to the level menu, by the packs or the modes
    game.Tap(kEnd + (round % 3 == 0 ? "BtnModes" : "BtnPacks"));
    game.Settle();
    ASSERT_EQ(game.State()["scene"], "MenuHiddenObjects");
    game.ClosePrompts();
    if (round % 5 == 2) {
      game.Tap(scenes::hog_menu_path::kHome);
      game.Settle();
      ASSERT_EQ(game.State()["scene"], "Menu");
      game.ClosePrompts();
    }
  }
  EXPECT_EQ(game.levels, 30);
  EXPECT_GE(game.popupsOnMenu, 3) << "the promo popup never came on a menu";
  EXPECT_GE(game.rateUsOnMenu, 2) << "the rate-us prompt never came on a menu";
  EXPECT_GE(game.waitedAndShown, 2) << "no prompt came due in a level and waited for the menu";
  EXPECT_EQ(game.adsOnNext, 0);
  EXPECT_GE(game.adsShown, 1) << "no ad once the first minutes were over";
  EXPECT_GT(game.m_checks, 300);
  std::printf(
      "[ %s ] %d levels, %d popups and %d rate-us prompts on menus (%d had waited), %d ads on the way "
      "back, %d checks\n",
      GetParam().name, game.levels, game.popupsOnMenu, game.rateUsOnMenu, game.waitedAndShown, game.adsShown,
      game.m_checks);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlayComesFirst,
                         ::testing::Values(Shape{"16x9", "1920x1080"}, Shape{"4x3", "1440x1080"},
                                           Shape{"19x9", "2340x1080"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With "play without a clock" in the kids settings, the timed pack and a bonus level have no time
// limit and are not lost however long they take; without it they keep their limits.
TEST(PlayWithoutAClock, TimedLevelsCannotBeLostWhenTheClockIsOff) {
  struct Case {
    const char* pack;
    const char* gameplay;
    double limit;
  };
  for (bool clockOff : {true, false}) {
    SCOPED_TRACE(clockOff ? "without a clock" : "with the clock");
    peeklet::test::TempFolder data("peeklet-no-clock");
    if (clockOff)
      peeklet::test::WriteFile(data.Path() / "peekletprogress.json",
                               R"({"hasTapMagnify":false,"hasTapHints":false,"hasTapImgItem":false,)"
                               R"("playWithoutClock":true})");
    Session game(data.Path().string(), "http://127.0.0.1:9", "1920x1080");
    game.Step(60);
    game.Settle();
    for (const Case& c : {Case{"traditional", "word", 360}, Case{"bonus", "bonus", 300}}) {
      SCOPED_TRACE(c.pack);
      game.Send({{"cmd", "select"}, {"pack", c.pack}, {"gameplay", c.gameplay}, {"level", 0}});
      game.Settle();
      OrderedJson level = game.State()["level"];
      ASSERT_TRUE(level.is_object());
      if (clockOff)
        EXPECT_TRUE(level["timeLeft"].is_null());
      else
        EXPECT_NEAR(level["timeLeft"].get<double>(), c.limit, 2.0);
      game.Send({{"cmd", "step"}, {"frames", static_cast<int>(c.limit * 10) + 50}, {"dt", 0.1}});
      level = game.State()["level"];
      EXPECT_EQ(level["over"], !clockOff);
      EXPECT_EQ(level["won"], false);
      game.Send({{"cmd", "load"}, {"scene", "MenuHiddenObjects"}});
      game.Settle();
    }
  }
}

}  // namespace
