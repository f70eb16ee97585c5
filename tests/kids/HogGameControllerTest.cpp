/*
 * Plays hidden-object levels through LevelFixture and checks the rules of play: scores, time
 * limit, hints, the delayed end, the bar's items and where objects sit on the picture. A test
 * selects a level, loads it, then drives it with taps and stepped time. The order matters: the
 * selection and any setting come before Load, and a Recorder subscribes after it, so it holds the
 * events from then on. Finding the last object or running out of time starts a half-second delay,
 * and the result is reported when that delay ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Consts.h"
#include "content/HogSystem.h"
#include "content/Settings.h"
#include "core/KEngine.h"
#include "hog/HogGameBarCreator.h"
#include "hog/HogGameBarText.h"
#include "hog/HogGameController.h"
#include "hog/HogGameObject.h"
#include "kids/PLHogGameBar.h"
#include "kids/PLHogGameEnd.h"
#include "kids/PLSystem.h"
#include "platform/base/Subscription.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "support/LevelFixture.h"
#include "ui/KScreenManager.h"

using namespace Velgra::Hog;
using peeklet::test::LevelFixture;

namespace {

// Every event of a level, in order, as text.
struct Recorder {
  // Kept apart from the log, so that log.back() is a find, a hint or a result and never a tick.
  std::vector<int> ticks;
  std::vector<std::string> log;
  // Declared last and so destroyed first, before the vectors that the callbacks write to.
  std::vector<platform::Subscription> subs;
  // The callbacks capture this, so a Recorder has to stay where it was built: a copy would leave
  // them writing to the first one.
  explicit Recorder(HogGameController& gc) {
    subs.push_back(gc.OnTick.Subscribe([this](int t) { ticks.push_back(t); }));
    subs.push_back(gc.OnObjectFound.Subscribe(
        [this](HogGameObject& o) { log.push_back("found " + o.GameModel.Name()); }));
    subs.push_back(
        gc.OnUseHint.Subscribe([this](HogGameObject& o) { log.push_back("hint " + o.GameModel.Name()); }));
    subs.push_back(gc.OnGameOver.Subscribe([this](bool win, int score) {
      log.push_back(std::string(win ? "won " : "lost ") + std::to_string(score));
    }));
  }
  // Counts the entries that begin with the prefix. The search may match at position 0 and nowhere
  // else, so "won" counts "won 100" but not an object whose name contains "won".
  int Count(const std::string& prefix) const {
    int n = 0;
    for (auto& l : log) n += l.rfind(prefix, 0) == 0;
    return n;
  }
};

// Without an end screen the answer is false, so a test may ask at any moment of the level.
bool EndShown(HogGameController& gc) {
  auto* end = gc.screenManager->GetScreen(HogGameController::ScreenEnd);
  return end && end->Visible();
}

TEST(HogGameControllerTest, FiveTapsWinAPictureLevelHalfASecondAfterTheLastFind) {
  LevelFixture f;
  f.SelectOwn("park", "picture", LevelFixture::Row(5));
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  Recorder rec(*gc);
  // A copy of the list, so the same pointers serve for the checks after the finds.
  auto objects = gc->HiddenObjects();
  ASSERT_EQ(objects.size(), 5u);
  for (HogGameObject* obj : objects) f.TapObject(obj);
  EXPECT_EQ(rec.Count("found"), 5);
  EXPECT_TRUE(rec.ticks.empty());  // untimed pack
  // The level counts as won as soon as nothing is left to find; the event and the end screen
  // follow later.
  EXPECT_TRUE(gc->HasWon());
  EXPECT_EQ(rec.Count("won"), 0);  // the end waits 0.5 s
  // A found object has vanished; a second report of it counts nothing.
  EXPECT_FALSE(objects[0]->gameObject()->ActiveSelf());
  EXPECT_FALSE(gc->HiddenObjectFound(objects[0]));
  // 0.45 s is just short of the 0.5 s delay, and the next 0.1 s passes it.
  f.StepSeconds(0.45f);
  EXPECT_FALSE(EndShown(*gc));
  f.StepSeconds(0.1f);
  ASSERT_EQ(rec.Count("won"), 1);
  // Five plain objects at 20 points each make 100.
  EXPECT_EQ(rec.log.back(), "won 100");
  // The event comes before the screen is checked, which gets another half second to become
  // visible.
  f.StepSeconds(0.5f);
  EXPECT_TRUE(EndShown(*gc));
}

// Bar, score, HUD and bonus rules of every gameplay mode, on a bundled level of a plain pack and of
// the timed pack.
TEST(HogGameControllerTest, EveryGameplayModePlaysWithItsRules) {
  // maxTime is in seconds, and -1 stands for no limit, where the timer must be hidden. hintsShown
  // is about the badge with the count, not the button: the plain packs hide the badge although
  // their hint button works.
  struct Case {
    const char* hog;
    const char* mode;
    GameBarType bar;
    int maxTime;
    bool hintsShown;
  };
  const Case cases[] = {
      {"park", "word", GameBarType::Text, -1, false},
      {"park", "picture", GameBarType::Image, -1, false},
      {"park", "collector", GameBarType::Image, -1, false},
      {"park", "challenge", GameBarType::Text, -1, false},
      {"traditional", "word", GameBarType::Text, 360, true},
      {"traditional", "picture", GameBarType::Image, 360, true},
      {"bonus", "bonus", GameBarType::Text, 300, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hog) + " / " + c.mode);
    LevelFixture f;
    ASSERT_TRUE(f.SelectBundled(c.hog, c.mode, 0));
    HogGameController* gc = f.Load();
    ASSERT_TRUE(gc);
    EXPECT_EQ(gc->GameBarConfig().Type, c.bar);
    EXPECT_EQ(gc->GameModeConfig->MaxTime, c.maxTime);
    EXPECT_EQ(f.world.Find(level_path::kTimer)->ActiveSelf(), c.maxTime > 0);
    EXPECT_EQ(f.world.Find(level_path::kHintBadge)->ActiveSelf(), c.hintsShown);
    // The bar holds one entry per object, of the mode's kind.
    auto* creator = f.world.Find(level_path::kBar)->GetComponent<HogGameBarCreator>();
    ASSERT_TRUE(creator->Bar());
    // Looks at the type of the bar that was really built, as the configuration could name one kind
    // while the creator makes another.
    const bool words = dynamic_cast<HogGameBarText*>(creator->Bar()) != nullptr;
    EXPECT_EQ(words, c.bar == GameBarType::Text);
    int bonus = 0, expected = 0;
    for (auto* obj : gc->HiddenObjects()) bonus += obj->GameModel.IsBonus;
    const bool withBonus = std::string(c.mode) == "challenge" || std::string(c.mode) == "bonus";
    // Bonus modes mark three objects, or all of them when the level has fewer: a level with two
    // objects expects 2.
    EXPECT_EQ(bonus, withBonus ? std::min<int>(3, static_cast<int>(gc->HiddenObjects().size())) : 0);
    // Bonus objects give 40 points and the others 20, so five objects with three bonuses end at 3
    // * 40 + 2 * 20 = 160. The total is compared after each tap, which shows the find that went
    // wrong. The loop runs over its own copy of the list.
    for (auto* obj : std::vector<HogGameObject*>(gc->HiddenObjects())) {
      expected += obj->GameModel.IsBonus ? 40 : 20;
      f.TapObject(obj);
      EXPECT_EQ(gc->GameplayConfig().TotalScore.Value(), expected);
    }
    EXPECT_EQ(f.world.Find(level_path::kScoreText)->GetComponent<platform::Text>()->GetText(),
              std::to_string(expected));
    f.StepSeconds(1.0f);
    EXPECT_TRUE(EndShown(*gc));
  }
}

TEST(HogGameControllerTest, TheWordBarEmptiesInOrderAndThePictureBarLetsFoundPicturesGo) {
  LevelFixture f;
  ASSERT_TRUE(f.SelectBundled("park", "word", 0));
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  auto* words =
      dynamic_cast<HogGameBarText*>(f.world.Find(level_path::kBar)->GetComponent<HogGameBarCreator>()->Bar());
  ASSERT_TRUE(words);
  ASSERT_EQ(words->Items().size(), gc->HiddenObjects().size());
  for (std::size_t i = 0; i < words->Items().size(); ++i) {
    // Ids start at 1 and follow the order of the hidden objects, so the item at index i belongs to
    // the object at index i.
    EXPECT_EQ(words->Items()[i]->Model().Id, static_cast<int>(i) + 1);
    EXPECT_FALSE(words->Items()[i]->imgCheck->gameObject()->ActiveSelf());
  }
  // The second object is tapped rather than the first, to show that a find changes its own item
  // and not simply the next one in the row. The found word stays, with its tick and full opacity,
  // while the others keep 0.8.
  HogGameObject* second = gc->HiddenObjects()[1];
  f.TapObject(second);
  EXPECT_TRUE(words->Items()[1]->imgCheck->gameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(words->Items()[1]->imgBase->Alpha(), 1.0f);
  EXPECT_FALSE(words->Items()[0]->imgCheck->gameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(words->Items()[0]->imgBase->Alpha(), 0.8f);

  // From here on gc is the level of g; words and second still point into the level of f.
  LevelFixture g;
  ASSERT_TRUE(g.SelectBundled("park", "picture", 1));
  gc = g.Load();
  ASSERT_TRUE(gc);
  auto* pictures = dynamic_cast<Velgra::Peeklet::Hog::PLHogGameBar*>(
      g.world.Find(level_path::kBar)->GetComponent<HogGameBarCreator>()->Bar());
  ASSERT_TRUE(pictures);
  g.TapObject(gc->HiddenObjects()[0]);
  EXPECT_FALSE(pictures->Items()[0]->gameObject()->ActiveSelf());
  EXPECT_TRUE(pictures->Items()[1]->gameObject()->ActiveSelf());
}

TEST(HogGameControllerTest, TimeRunsOutInTheTimedPackAndTheLevelIsLost) {
  LevelFixture f;
  ASSERT_TRUE(f.SelectBundled("traditional", "word", 0));
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  Recorder rec(*gc);
  f.Step();
  ASSERT_FALSE(rec.ticks.empty());
  // The first tick comes with the first frame and already reads one second less than the limit:
  // 360 - 1 = 359, shown as 5:59.
  EXPECT_EQ(rec.ticks.front(), 359);
  auto* timer = f.world.Find(level_path::kTimerText)->GetComponent<platform::Text>();
  EXPECT_EQ(timer->GetText(), "5:59");
  f.TapObject(gc->HiddenObjects()[0]);
  // The counter reaches 0 while the last second is still running, so the level is not lost yet at
  // this point.
  f.StepSeconds(359.0f);
  EXPECT_EQ(rec.ticks.back(), 0);
  EXPECT_EQ(timer->GetText(), "0:00");
  // 1.6 s covers that last second and the 0.5 s delay.
  f.StepSeconds(1.6f);  // past 360 s, then the end delay
  ASSERT_EQ(rec.Count("lost"), 1);
  // A loss keeps the points scored so far, here one plain find.
  EXPECT_EQ(rec.log.back(), "lost 20");
  EXPECT_TRUE(EndShown(*gc));
  auto* end = dynamic_cast<Velgra::Peeklet::Hog::PLHogGameEnd*>(gc->screenManager->GetScreen("end"));
  ASSERT_TRUE(end);
  EXPECT_EQ(end->imgTitle->GetSprite(), end->sprLose);
  EXPECT_FALSE(f.world.Find(level_path::kEndNext)->ActiveSelf());
}

// With the grown-ups' "play without a clock" on, the timed pack and the bonus levels have no
// limit and cannot be lost; the rule tables keep their limits for when it is off again.
TEST(HogGameControllerTest, WithoutAClockNoLevelHasATimeLimit) {
  struct Case {
    const char* hog;
    const char* mode;
    int maxTime;
  };
  for (const Case& c : {Case{"traditional", "word", 360}, Case{"bonus", "bonus", 300}}) {
    SCOPED_TRACE(c.hog);
    LevelFixture f;
    ASSERT_TRUE(f.SelectBundled(c.hog, c.mode, 0));
    auto* kids = Kibero::Core::KEngine::Instance()->GetSystem<Velgra::Peeklet::PLSystem>();
    ASSERT_TRUE(kids);
    // Set before Load, so that the level starts without its limit.
    kids->SetPlayWithoutClock(true);
    HogGameController* gc = f.Load();
    ASSERT_TRUE(gc);
    Recorder rec(*gc);
    EXPECT_EQ(gc->GameModeConfig->MaxTime, Consts::UnlimitedTime);
    // No limit means no timer at all, rather than one with a very long time, and so no ticks
    // either.
    EXPECT_FALSE(gc->GameplayTimer().has_value());
    EXPECT_FALSE(f.world.Find(level_path::kTimer)->ActiveSelf());
    f.TapObject(gc->HiddenObjects()[0]);
    // Goes 30 s past the usual limit: 390 s for the timed pack and 330 s for the bonus level.
    f.StepSeconds(c.maxTime + 30.0f);
    EXPECT_TRUE(rec.ticks.empty());
    EXPECT_FALSE(gc->GameEnded());
    EXPECT_EQ(rec.Count("lost"), 0);
    // The list of remaining objects shrinks with each find, so the loop needs a copy.
    for (auto* obj : std::vector<HogGameObject*>(gc->RemainingObjects())) f.TapObject(obj);
    f.StepSeconds(0.6f);
    EXPECT_EQ(rec.Count("won"), 1);
    // Builds the rules afresh for the same selection: the switch changed the level being played,
    // not the tables.
    auto rules = Settings::MakeGameModeConfig(*f.Content().SelectedHog(), *f.Content().SelectedGameplay());
    EXPECT_EQ(rules->MaxTime, c.maxTime);
    // Off again, the next level start has the limit.
    kids->SetPlayWithoutClock(false);
    ASSERT_TRUE(f.SelectBundled(c.hog, c.mode, 0));
    f.world.LoadScene("GameHiddenObjects");
    // The Ref turns null once the old scene is gone, which is how the arrival is noticed. gc must
    // not be used after that, so the checks below ask for f.Gc().
    ASSERT_TRUE(f.ArrivesAt("GameHiddenObjects", platform::Ref<HogGameController>(gc)));
    ASSERT_TRUE(f.Gc());
    EXPECT_EQ(f.Gc()->GameModeConfig->MaxTime, c.maxTime);
    EXPECT_TRUE(f.Gc()->GameplayTimer().has_value());
  }
}

TEST(HogGameControllerTest, TheLastFindDuringTheEndDelayStillWins) {
  LevelFixture f;
  ASSERT_TRUE(f.SelectBundled("traditional", "picture", 0));
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  Recorder rec(*gc);
  auto objects = gc->HiddenObjects();
  // Leaves out the last object. Writing i + 1 < size() instead of i < size() - 1 also keeps an
  // empty list from wrapping round to a huge bound.
  for (std::size_t i = 0; i + 1 < objects.size(); ++i) f.TapObject(objects[i]);
  f.StepSeconds(360.2f);  // time is up, the end delay runs
  EXPECT_TRUE(gc->GameEnded());
  // Neither result has been reported yet, so the outcome is still open.
  EXPECT_EQ(rec.Count("lost") + rec.Count("won"), 0);
  // Reported straight to the controller, without a tap. It is accepted although GameEnded() is
  // already true.
  EXPECT_TRUE(gc->HiddenObjectFound(objects.back()));
  f.StepSeconds(0.5f);
  // The result depends on what has been found when the delay ends, not when the time ran out.
  ASSERT_EQ(rec.Count("won"), 1);
}

TEST(HogGameControllerTest, HintsPointAtTheLastRemainingObjectUntilNoneAreLeft) {
  LevelFixture f;
  ASSERT_TRUE(f.SelectBundled("traditional", "picture", 0));
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  Recorder rec(*gc);
  auto objects = gc->HiddenObjects();
  auto* hints = f.world.Find(level_path::kHintCount)->GetComponent<platform::Text>();
  auto* button = f.world.Find(level_path::kHintButton)->GetComponent<platform::Image>();
  // The count goes from 6 to 5 and 4 with the first two taps, to 1 after three more, and to 0 with
  // the sixth; a seventh tap gives nothing.
  EXPECT_EQ(hints->GetText(), "6");
  f.Tap(level_path::kHintButton);
  EXPECT_EQ(rec.log.back(), "hint " + objects.back()->GameModel.Name());
  EXPECT_TRUE(f.world.Find(level_path::kHintHand)->ActiveSelf());
  f.TapObject(objects.back());
  EXPECT_FALSE(f.world.Find(level_path::kHintHand)->ActiveSelf());  // its object was found
  f.Tap(level_path::kHintButton);
  // With the last object found, the hint moves on to the one before it in the list.
  EXPECT_EQ(rec.log.back(), "hint " + objects[objects.size() - 2]->GameModel.Name());
  for (int i = 0; i < 3; ++i) f.Tap(level_path::kHintButton);
  EXPECT_EQ(hints->GetText(), "1");
  EXPECT_FLOAT_EQ(button->Alpha(), 1.0f);
  f.Tap(level_path::kHintButton);  // the sixth: a hint, and the button dims at once
  EXPECT_EQ(rec.Count("hint"), 6);
  EXPECT_EQ(hints->GetText(), "0");
  EXPECT_FLOAT_EQ(button->Alpha(), 0.7f);
  f.Tap(level_path::kHintButton);
  EXPECT_EQ(rec.Count("hint"), 6);
}

TEST(HogGameControllerTest, UnlimitedHintsNeverDimAndAWonLevelGivesNone) {
  LevelFixture f;
  f.SelectOwn("park", "picture", LevelFixture::Row(2));
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  Recorder rec(*gc);
  auto* button = f.world.Find(level_path::kHintButton)->GetComponent<platform::Image>();
  for (int i = 0; i < 10; ++i) f.Tap(level_path::kHintButton);
  EXPECT_EQ(rec.Count("hint"), 10);
  EXPECT_FLOAT_EQ(button->Alpha(), 1.0f);
  // No time is stepped here, so the level is won but its end delay has not run out when the hint
  // is asked for.
  for (auto* obj : std::vector<HogGameObject*>(gc->HiddenObjects())) EXPECT_TRUE(gc->HiddenObjectFound(obj));
  EXPECT_FALSE(gc->UseHint());
  EXPECT_EQ(rec.Count("hint"), 10);
}

// On 16:9, 4:3 and 19.5:9 screens the whole picture shows, and every object sits where the
// catalogue puts it on the picture.
TEST(HogGameControllerTest, ObjectsStayInPlaceOnTheirPictureOnEveryScreenShape) {
  struct Screen {
    int w, h;
  } screens[] = {{1920, 1080}, {1024, 768}, {2340, 1080}};
  for (Screen sc : screens) {
    SCOPED_TRACE(std::to_string(sc.w) + "x" + std::to_string(sc.h));
    LevelFixture f(sc.w, sc.h);
    ASSERT_TRUE(f.SelectBundled("farm", "challenge", 0));
    HogGameController* gc = f.Load();
    ASSERT_TRUE(gc);
    auto picture = f.app.ScreenRectOf(gc->bg->gameObject());
    ASSERT_TRUE(picture);
    // The picture keeps its 16:9 shape on each screen. At 1024x768 it is 1024x576, with room above
    // and below; at 2340x1080 it is 1920x1080, with room at the sides.
    EXPECT_NEAR(picture->width / picture->height, 16.0f / 9.0f, 0.01f);
    EXPECT_GE(picture->xMin(), -0.5f);
    EXPECT_LE(picture->xMax(), sc.w + 0.5f);
    EXPECT_GE(picture->yMin(), -0.5f);
    EXPECT_LE(picture->yMax(), sc.h + 0.5f);
    // At 1024x768 this is 1024 / 1920 = 0.533, so an object 160 screen pixels right of the centre
    // has x = 300 in the catalogue.
    const float unit = picture->width / 1920;  // screen pixels per picture pixel
    for (HogGameObject* obj : gc->HiddenObjects()) {
      platform::Vec2 c = f.ScreenPoint(obj->gameObject());
      const auto& m = obj->GameModel.Model;
      // Catalogue positions are measured from the centre of the picture with y upwards, so the
      // offset from the centre is divided by the unit before it is compared.
      EXPECT_NEAR((c.x - picture->Center().x) / unit, m.x, 1.0f) << m.name;
      EXPECT_NEAR((c.y - picture->Center().y) / unit, m.y, 1.0f) << m.name;
      EXPECT_NEAR(obj->Rotation(), static_cast<float>(m.r), 0.01f) << m.name;
    }
  }
}

// Names of the objects of the level whose rectangle lies more than a sliver under the picture bar
// (the pictures have a margin around the drawing).
std::vector<std::string> ObjectsUnderTheBar(LevelFixture& f, HogGameController& gc) {
  constexpr float kMaxUnder = 0.1f;  // of the object's height
  std::vector<std::string> under;
  auto bar = f.app.ScreenRectOf(f.world.Find(level_path::kBar));
  EXPECT_TRUE(bar);
  for (HogGameObject* obj : gc.HiddenObjects()) {
    auto r = f.app.ScreenRectOf(obj->gameObject());
    EXPECT_TRUE(r);
    // The overlap is the bar's top minus the object's bottom, and negative for an object clear of
    // the bar. An object 100 pixels high is listed at 15 pixels under, but not at 8. Both
    // rectangles are tested again because a failed EXPECT_TRUE does not stop the function.
    if (bar && r && bar->yMax() - r->yMin() > kMaxUnder * r->height) under.push_back(obj->GameModel.Name());
  }
  return under;
}

// At 16:9 no hidden object of the built-in catalogue hides under the bar.
TEST(HogGameControllerTest, NoCatalogueObjectHidesUnderTheBar) {
  // Starts with a level that has an object under the bar on purpose, to prove that the helper
  // reports one; otherwise empty results from the catalogue would mean little.
  LevelFixture f;
  auto items = LevelFixture::Row(2);
  items[1].y = -400;  // its lower half under the bar
  f.SelectOwn("park", "word", items);
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  EXPECT_EQ(ObjectsUnderTheBar(f, *gc), std::vector<std::string>{items[1].name});

  int levels = 0;
  for (const auto& hog : f.Content().App().hogs)
    for (const auto& game : hog->games)
      for (const auto& gameplay : game->gamePlays)
        for (int i = 0; i < static_cast<int>(gameplay->levels.size()); ++i) {
          SCOPED_TRACE(hog->id + "/" + gameplay->mode + "/" + gameplay->levels[i]->name);
          ASSERT_TRUE(f.Content().SelectLevel(hog->category, hog->id, game->mode, gameplay->mode, i));
          // One fixture serves the whole catalogue, so gc is fetched again for each level.
          gc = f.Load();
          ASSERT_TRUE(gc);
          ++levels;
          // An expectation rather than an assertion, so one bad level does not hide the others.
          EXPECT_TRUE(ObjectsUnderTheBar(f, *gc).empty());
        }
  // Keeps the test from passing on an empty or nearly empty catalogue, where the loops would check
  // next to nothing.
  EXPECT_GT(levels, 100);
}

// A level with objects missing from the picture pool still places them, invisible but findable.
TEST(HogGameControllerTest, AnObjectWithoutPictureCanStillBeFound) {
  LevelFixture f;
  auto items = LevelFixture::Row(2);
  // Both the name and the picture are changed, so neither leads to an existing image.
  items[1].name = items[1].img = "no_such_thing";
  f.SelectOwn("park", "picture", items);
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  HogGameObject* ghost = gc->HiddenObjects()[1];
  EXPECT_FALSE(ghost->img->GetSprite());
  EXPECT_FLOAT_EQ(ghost->img->Alpha(), 0.0f);
  // The object is fully transparent but still takes the tap, so a missing picture does not make
  // the level impossible to win.
  f.TapObject(ghost);
  EXPECT_EQ(gc->RemainingObjects().size(), 1u);
}

}  // namespace
