#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "SplatFixture.h"
#include "util/ColorExt.h"

using namespace arcadetest;
using Kibero::ArcadeShooting::CountingDownEv;
using Kibero::ArcadeShooting::KArcShootObject;
using Kibero::ArcadeShooting::TappedObjectEv;

namespace {

using SplatGame = SplatFixture;

TEST_F(SplatGame, CountsDownThreeTwoOneThenPlaysSixtySecondsAndEndsOnce) {
  Start();
  std::vector<int> numbers;
  std::vector<float> counters;
  auto sub1 = game->OnPreStart += [&](const CountingDownEv& ev) {
    counters.push_back(ev.Counter);
    if (numbers.empty() || numbers.back() != ev.IntCounter()) numbers.push_back(ev.IntCounter());
  };
  std::vector<float> remaining;
  auto sub2 = game->OnRemainingTime += [&](float s) { remaining.push_back(s); };
  int starts = 0, ends = 0;
  auto sub3 = game->OnStartGame += [&] { ++starts; };
  auto sub4 = game->OnEndGame += [&] { ++ends; };

  int frames = 1;  // the starter's frame already counted down once
  while (!game->IsPlaying() && frames < 1000) {
    world.Step(kDt);
    ++frames;
  }
  EXPECT_EQ(numbers, (std::vector<int>{3, 2, 1}));
  EXPECT_LT(counters.front(), 3.0f);
  EXPECT_TRUE(std::is_sorted(counters.rbegin(), counters.rend()));
  // playing starts in the first frame in which 3 s have passed
  EXPECT_GT(frames * kDt, 3.0f - 1e-4f);
  EXPECT_LE(frames * kDt, 3.0f + kDt + 1e-4f);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(countdown->gameObject()->ActiveSelf());
  EXPECT_EQ(timeLeft->GetText(), "60");

  Frames(90);
  EXPECT_EQ(timeLeft->GetText(), "58");  // 58.5 s left, rounded down
  int playFrames = 90;
  while (!game->HasEnded() && playFrames < 10000) {
    world.Step(kDt);
    ++playFrames;
  }
  EXPECT_EQ(ends, 1);
  EXPECT_GT(playFrames * kDt, 60.0f - 1e-3f);
  EXPECT_LE(playFrames * kDt, 60.0f + kDt + 1e-3f);
  EXPECT_LT(remaining.front(), 60.0f);
  EXPECT_TRUE(std::is_sorted(remaining.rbegin(), remaining.rend()));
  EXPECT_TRUE(endScreen->Visible());
  EXPECT_FALSE(pauseBtn->gameObject()->ActiveSelf());
  // after the end nothing moves any more
  Vec2 p = lanes[0]->ActiveObjects().front()->Pos();
  Frames(30);
  EXPECT_EQ(lanes[0]->ActiveObjects().front()->Pos(), p);
  EXPECT_EQ(ends, 1);
}

// The first active object of lane 0 once it is well inside the screen.
KArcShootObject* FlyIn(SplatFixture& f) {
  f.Frames(120);
  return f.lanes[0]->ActiveObjects().front();
}

TEST_F(SplatGame, APressOnAnObjectScoresItsPointsSplashesAndParksItWhileTapsOutsidePlayDoNothing) {
  Start({{0, StartAppearance::Left, Model(5, 300, 2.8f, 2.4f, "bonus")},
         {-300, StartAppearance::Right, Model(1, 300, 2.8f, 2.4f)}});
  std::vector<TappedObjectEv> taps;
  auto sub5 = game->OnObjectTapped += [&](const TappedObjectEv& ev) { taps.push_back(ev); };
  KArcShootObject* parked = lanes[0]->ActiveObjects().front();

  // counting down: the object waits outside the screen and a press does nothing
  Press(parked);
  EXPECT_TRUE(taps.empty());
  RunCountdown();
  KArcShootObject* obj = FlyIn(*this);
  const Vec2 at = obj->transform().Position().xy();

  Press(obj);
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0].CurScore, 5);
  EXPECT_EQ(taps[0].Pos, at);
  EXPECT_EQ(game->CurrentScore.Value(), 5);
  EXPECT_EQ(curScore->GetText(), "5");
  // the feedback is there at once, before the next frame
  EXPECT_TRUE(splash->gameObject()->ActiveSelf());
  EXPECT_EQ(splash->transform().Position().xy(), at);
  EXPECT_FALSE(obj->IsActive());
  EXPECT_FALSE(obj->gameObject()->ActiveSelf());
  EXPECT_EQ(obj->Pos(), obj->InitPos());
  EXPECT_EQ(lanes[0]->PoolObjects().back(), obj);
  // a bonus flashes the score in the bonus colour, a normal object in the normal one
  EXPECT_EQ(Kibero::ColorExt::ColorToHex(curScore->GetColor()).substr(0, 6), "A29BFE");
  KArcShootObject* other = FlyIn(*this);
  other = lanes[1]->ActiveObjects().front();
  Press(other);
  EXPECT_EQ(game->CurrentScore.Value(), 6);
  EXPECT_EQ(Kibero::ColorExt::ColorToHex(curScore->GetColor()).substr(0, 6), "FAB1A0");
  Frames(40);  // the flash fades back within half a second, the splash within one
  EXPECT_EQ(curScore->GetColor(), Color::White());
  Frames(30);
  EXPECT_FALSE(splash->gameObject()->ActiveSelf());

  // paused: the press does nothing and nothing moves
  KArcShootObject* moving = lanes[1]->ActiveObjects().front();
  game->TogglePause();
  const Vec2 frozen = moving->Pos();
  Frames(30);
  Press(moving);
  EXPECT_EQ(taps.size(), 2u);
  EXPECT_EQ(moving->Pos(), frozen);
  EXPECT_TRUE(overlayImg->gameObject()->ActiveSelf());
  game->TogglePause();
  Frames(1);
  EXPECT_NE(moving->Pos(), frozen);
  EXPECT_FALSE(overlayImg->gameObject()->ActiveSelf());

  // after the end
  RunToEnd();
  KArcShootObject* left = lanes[1]->ActiveObjects().front();
  Press(left);
  EXPECT_EQ(taps.size(), 2u);
  EXPECT_TRUE(left->IsActive());
}

TEST_F(SplatGame, PauseButtonFreezesCountdownAndTimeAndHidesTheNumber) {
  Start();
  Frames(30);
  Vec2 button = pauseBtn->transform().Position().xy();
  input.PointerDown(0, button);
  input.PointerUp(0, button);
  EXPECT_TRUE(game->IsPaused.Value());
  EXPECT_FALSE(countdown->gameObject()->ActiveSelf());
  const std::string number = countdown->GetText();
  Frames(600);  // ten seconds paused
  EXPECT_FALSE(game->IsPlaying());
  input.PointerDown(0, button);
  input.PointerUp(0, button);
  EXPECT_FALSE(game->IsPaused.Value());
  EXPECT_TRUE(countdown->gameObject()->ActiveSelf());
  EXPECT_EQ(countdown->GetText(), number);
  RunCountdown();
  Frames(120);
  const std::string before = timeLeft->GetText();
  game->TogglePause();
  Frames(300);
  EXPECT_EQ(timeLeft->GetText(), before);
  game->TogglePause();
  RunToEnd();
}

TEST_F(SplatGame, ANewBestIsShownAtOnceAndSavedWhenTheGameEnds) {
  peeklet::test::WriteFile(KArcShootSystem::ProgressDataPath(), R"({"highScore":2})");
  Start({{0, StartAppearance::Left, Model(1, 300, 2.8f, 2.4f)}});
  EXPECT_EQ(best->GetText(), "2");
  RunCountdown();
  for (int i = 0; i < 3; ++i) Press(FlyIn(*this));
  EXPECT_EQ(game->HighScore.Value(), 3);
  EXPECT_EQ(best->GetText(), "3");
  EXPECT_EQ(System()->HighScore(), 3);
  EXPECT_EQ(SavedFile(), R"({"highScore":2})");  // written once the game ends
  RunToEnd();
  EXPECT_EQ(SavedFile(), R"({"highScore":3})");

  // the next game without a new best leaves the file alone
  std::filesystem::remove(KArcShootSystem::ProgressDataPath());
  game->Restart();
  Frames(5);
  EXPECT_EQ(best->GetText(), "3");
  RunCountdown();
  Press(FlyIn(*this));
  RunToEnd();
  EXPECT_EQ(game->CurrentScore.Value(), 1);
  EXPECT_FALSE(std::filesystem::exists(KArcShootSystem::ProgressDataPath()));
  // leaving through Back writes it
  game->Back();
  EXPECT_EQ(SavedFile(), R"({"highScore":3})");
  Frames(5);
  EXPECT_EQ(world.ActiveScene().name, "Menu");
}

// Where the objects of every lane are at the end of a game stepped with dt.
std::vector<Vec2> EndPositions(SplatFixture& f, float dt) {
  f.Start({{200, StartAppearance::Left, Model(1, 358, 2.8f, 2.4f), 8, 400},
           {-200, StartAppearance::Right, Model(1, 469, 4.0f, 3.0f), 8, 300}});
  f.RunCountdown(dt);
  f.RunToEnd(dt);
  std::vector<Vec2> out;
  for (auto* lane : f.lanes)
    for (auto* obj : lane->ActiveObjects()) out.push_back(obj->Pos());
  return out;
}

TEST(SplatFrameRate, ThirtyAndOneHundredTwentyFramesASecondEndWithTheObjectsInTheSamePlaces) {
  struct Run : SplatFixture {
    void TestBody() override {}
  };
  std::vector<Vec2> slow, fast;
  {
    Run r;
    slow = EndPositions(r, 1.0f / 30);
  }
  {
    Run r;
    fast = EndPositions(r, 1.0f / 120);
  }
  ASSERT_EQ(slow.size(), fast.size());
  ASSERT_GE(slow.size(), 6u);
  for (std::size_t i = 0; i < slow.size(); ++i) {
    EXPECT_NEAR(slow[i].x, fast[i].x, 0.5f) << i;
    EXPECT_NEAR(slow[i].y, fast[i].y, 0.5f) << i;
  }
  // the wave really moves them: not every object sits on its lane's line
  float spread = 0;
  for (const Vec2& p : fast) spread = std::max(spread, std::fabs(p.y));
  EXPECT_GT(spread, 20.0f);
}

TEST_F(SplatGame, LaneSpacesItsObjectsAndSendsTheNextInAtOnceWhenItsLastIsHit) {
  Start({{0, StartAppearance::Right, Model(1, 300, 0, 0), 3, 400}});
  KArcShootObjectContainer* lane = lanes[0];
  ASSERT_EQ(lane->ActiveObjects().size(), 1u);
  KArcShootObject* first = lane->ActiveObjects().front();
  EXPECT_EQ(lane->Direction(), -1);
  EXPECT_FLOAT_EQ(first->Pos().x, 960 + 188);  // one width outside the right edge
  RunCountdown();
  // the next enters once the first is 400 inside the edge: 588 units, 1.96 s
  Frames(117);
  EXPECT_EQ(lane->ActiveObjects().size(), 1u);
  Frames(2);
  ASSERT_EQ(lane->ActiveObjects().size(), 2u);
  KArcShootObject* second = lane->ActiveObjects()[1];
  EXPECT_NEAR(first->Pos().x - second->Pos().x, -588, 0.5f);
  EXPECT_EQ(first->transform().LocalScale().x, -1);  // faces the way it flies

  // hitting both: the lane is empty, so the third comes in at once
  Press(first);
  Press(second);
  ASSERT_EQ(lane->ActiveObjects().size(), 1u);
  KArcShootObject* third = lane->ActiveObjects().front();
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
  // objects come back in the order they left
  EXPECT_EQ(lane->PoolObjects(), (std::vector<KArcShootObject*>{first, second}));
}

TEST_F(SplatGame, PicturesFaceTheWayTheyFly) {
  Start({{200, StartAppearance::Left, Model(1, 300, 0, 0), 3, 400, 1},
         {0, StartAppearance::Right, Model(1, 300, 0, 0), 3, 400, 1},
         {-200, StartAppearance::Left, Model(1, 300, 0, 0), 3, 400, -1},
         {-400, StartAppearance::Right, Model(1, 300, 0, 0), 3, 400, -1}});
  RunCountdown();
  Frames(2);
  const float expected[] = {1, -1, -1, 1};  // drawn looking right, or looking left
  for (std::size_t i = 0; i < lanes.size(); ++i)
    EXPECT_EQ(lanes[i]->ActiveObjects().front()->transform().LocalScale().x, expected[i]) << i;
}

TEST_F(SplatGame, ObjectsLeaveAtTheFarEdgeAndComeBackFromThePool) {
  Start({{0, StartAppearance::Left, Model(1, 600, 0, 0), 2, 150}});
  KArcShootObjectContainer* lane = lanes[0];
  RunCountdown();
  KArcShootObject* first = lane->ActiveObjects().front();
  // wider than the spacing: the second follows on the very next frame
  Frames(1);
  EXPECT_EQ(lane->ActiveObjects().size(), 2u);
  float prev = first->Pos().x;
  for (int i = 0; i < 1000 && first->Pos().x >= prev; ++i) {
    prev = first->Pos().x;
    Frames(1);
  }
  // it went back to the pool in the frame its trailing edge passed the far edge...
  EXPECT_LE(prev - 94, 960);
  EXPECT_GT(prev + 10 - 94, 960);
  // ...and re-entered at once, since the second was far enough in
  EXPECT_TRUE(first->IsActive());
  EXPECT_EQ(lane->ActiveObjects().back(), first);
  EXPECT_NEAR(first->Pos().x, first->InitPos().x, 10.01f);
}

}  // namespace
