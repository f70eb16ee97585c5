/*
 * Steps the ping-pong, smooth ping-pong and Bezier movers with fixed time slices, and plays a clip
 * in a small world to check its start and end events. The movers publish through subscriptions, so
 * each test subscribes before its first update. As with interpolations, a phase ends on the update
 * that goes past its duration, which adds boundary frames to the expected counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "anim/KAnimEvents.h"
#include "anim/KAnimPingPong.h"
#include "anim/KBezierCurve.h"
#include "anim/KSmoothPingPong.h"
#include "platform/scene/World.h"

using namespace Kibero::Anim;
using platform::Vec2;

TEST(KAnimPingPong, TwoPassesThereAndBackThenDone) {
  KAnimPingPong pp(0, 1, 1.0f, 2);
  std::vector<float> values;
  int switches = 0, done = 0;
  auto sub1 = pp.Current.Subscribe([&](float v) { values.push_back(v); });
  auto sub2 = pp.OnSwitch.Subscribe([&] { ++switches; });
  auto sub3 = pp.OnDone.Subscribe([&] { ++done; });
  // The first six updates produce all eight values. The other four must publish nothing and leave
  // done at 1.
  for (int i = 0; i < 10; ++i) pp.Update(0.5f);
  // 0.5, 1 (not past), pass ends: progress 1, the switch reports 1; back: 0.5, 0, end: 0 and the final 0.
  EXPECT_EQ(values, (std::vector<float>{0.5f, 1, 1, 1, 0.5f, 0, 0, 0}));
  EXPECT_EQ(switches, 1);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(pp.IsDone());
}

TEST(KAnimPingPong, DelayWaitsBeforeTheFirstPass) {
  // The fields are start, end, pass time, delay and number of passes.
  PingPongOptions o{0, 10, 1.0f, 1.0f, 1};
  KAnimPingPong pp(o);
  std::vector<float> values;
  auto sub4 = pp.Current.Subscribe([&](float v) { values.push_back(v); });
  pp.Update(0.5f);
  pp.Update(0.5f);
  pp.Update(0.5f);  // delay passes; the first pass starts
  EXPECT_TRUE(values.empty());
  // The pass starts from zero although the delay was overrun by 0.5 s: half of a one-second pass
  // from 0 to 10 gives 5.
  pp.Update(0.5f);
  EXPECT_EQ(values, std::vector<float>{5});
}

TEST(KSmoothPingPong, EasesInSwingsAndEasesBack) {
  PingPongOptions o{0.95f, 1.05f, 0.2f, 2.0f, 4};
  KSmoothPingPong sp(1.0f, o);
  std::vector<float> values;
  int done = 0;
  auto sub5 = sp.Current.Subscribe([&](float v) { values.push_back(v); });
  auto sub6 = sp.OnDone.Subscribe([&] { ++done; });
  const float dt = 0.05f;
  int frames = 0;
  std::vector<float> turningPoints;
  // The frame limit stops the loop if the motion never finishes.
  while (!sp.IsDone() && frames < 1000) {
    sp.Update(dt);
    ++frames;
  }
  EXPECT_EQ(done, 1);
  // The first update is half of the 0.1 s lead-in: 1 - 0.05 * 0.5 = 0.975.
  EXPECT_NEAR(values.front(), 0.975f, 1e-4f);  // on its way from 1 down to 0.95
  EXPECT_FLOAT_EQ(values.back(), 1.0f);
  float lo = 10, hi = 0;
  for (float v : values) lo = std::min(lo, v), hi = std::max(hi, v);
  EXPECT_FLOAT_EQ(lo, 0.95f);
  EXPECT_FLOAT_EQ(hi, 1.05f);
  // 0.1 s in, 2 s wait, 4 x 0.2 s, 0.1 s out: about 3 s plus a few boundary frames.
  EXPECT_GE(frames, 60);
  // 3 s at 0.05 s is 60 frames, which leaves 12 for phases that end one update late.
  EXPECT_LE(frames, 72);
}

TEST(KSmoothPingPong, ForeverNeverSmoothsOut) {
  KSmoothPingPong sp(1.0f, PingPongOptions{0.9f, 1.1f, 0.2f, 0.0f, -1});
  int done = 0;
  auto sub7 = sp.OnDone.Subscribe([&] { ++done; });
  // 25 s of updates is time for well over a hundred passes of 0.2 s, none of which may finish the
  // motion.
  for (int i = 0; i < 500; ++i) sp.Update(0.05f);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(sp.IsDone());
}

TEST(KBezierCurve, NoDelayMovesOnTheFirstUpdateAndEndsExactly) {
  // The constructor takes start, end, control point, while Quadratic takes start, control point,
  // end.
  KBezierCurve curve({0, 0}, {100, 0}, {50, 100}, 1.0f);
  std::vector<Vec2> points;
  int started = 0, done = 0;
  auto sub8 = curve.Cur.Subscribe([&](Vec2 p) { points.push_back(p); });
  auto sub9 = curve.OnStart.Subscribe([&] { ++started; });
  auto sub10 = curve.OnDone.Subscribe([&] { ++done; });
  EXPECT_TRUE(curve.Update(0.5f));
  EXPECT_EQ(started, 1);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0], KBezierCurve::Quadratic({0, 0}, {50, 100}, {100, 0}, 0.5f));
  // At t = 0.5 the weights are 0.25, 0.5 and 0.25, so x = 0.5 * 50 + 0.25 * 100 = 50 and y = 0.5 *
  // 100 = 50.
  EXPECT_EQ(points[0], Vec2(50, 50));
  EXPECT_TRUE(curve.Update(0.5f));
  EXPECT_FALSE(curve.Update(0.5f));
  EXPECT_EQ(points.back(), Vec2(100, 0));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(curve.Update(0.5f));
  EXPECT_EQ(done, 1);
  // The weights are 1/8, 3/8, 3/8 and 1/8: x = 3/8 + 1/8 = 0.5 and y = 3/8 + 3/8 = 0.75.
  EXPECT_EQ(KBezierCurve::Cubic({0, 0}, {0, 1}, {1, 1}, {1, 0}, 0.5f), Vec2(0.5f, 0.75f));
}

TEST(KAnimEvents, ClipStartAndEndBecomeCallbacksWithTheClipName) {
  platform::World world;
  auto* obj = world.CreateObject("Animated");
  auto* animator = obj->AddComponent<platform::Animator>();
  auto clip = std::make_shared<platform::AnimationClip>();
  clip->name = "wave";
  clip->length = 0.3f;
  animator->AddClip(clip);
  auto* events = obj->AddComponent<KAnimEvents>();
  std::vector<std::string> log;
  auto sub11 = events->OnAnimStart.Subscribe([&](const std::string& n) { log.push_back("start " + n); });
  auto sub12 = events->OnAnimComplete.Subscribe([&](const std::string& n) { log.push_back("end " + n); });
  animator->Play("wave");
  // Five frames cover 0.5 s, past the 0.3 s clip, and each event must still arrive just once.
  for (int i = 0; i < 5; ++i) world.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"start wave", "end wave"}));
}
