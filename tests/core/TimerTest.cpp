/*
 * Feeds fixed time steps to three kinds of timer and checks the exact step at which each ends.
 * They share one rule: time is up only when it is greater than the length, so reaching the length
 * exactly still counts as running. ObservableTimer adds events to this, and PeriodicTimer adds
 * repeated callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ObservableTimer.h"
#include "core/PeriodicTimer.h"
#include "core/Timer.h"

using namespace Kibero::Chrono;

namespace {

TEST(TimerTest, ExpiresOnlyOnceElapsedExceedsTheLength) {
  Timer exact(1.0f);
  EXPECT_TRUE(exact.UpdateTimer(0.5f));
  EXPECT_TRUE(exact.UpdateTimer(0.5f));  // exactly 1.0 is still running
  EXPECT_FALSE(exact.UpdateTimer(0.001f));
  EXPECT_FALSE(exact.UpdateTimer(1.0f));  // keeps adding after the end
  EXPECT_FLOAT_EQ(exact.GetCurrentTime(), 2.001f);
  EXPECT_LT(exact.GetDeltaTime(), 0.0f);

  // Each update adds 1.0 * 0.5, giving 0.5, 1.0, 1.5 and 2.0 while running, then 2.5; 2.5 / 2 is
  // the 1.25 below, not capped at 1.
  Timer slow(TimerData(2.0f, 0.5f));
  int running = 0;
  while (slow.UpdateTimer(1.0f)) ++running;
  EXPECT_EQ(running, 4);  // expired on the 5th update
  EXPECT_FLOAT_EQ(slow.GetPercentage(), 1.25f);
  slow.Reset();
  EXPECT_EQ(slow.GetCurrentTime(), 0.0f);
  EXPECT_EQ(slow.Data().Max, 2.0f);
  EXPECT_EQ(slow.Data().Multiplier, 0.5f);
}

TEST(TimerTest, AddTimeGivesTimeBackWithinZeroAndMax) {
  // Adding time lowers the elapsed time: 3 - 10 stops at 0, 3 + 10 stops at 5, and the other two
  // give 2 and 4.
  struct Case {
    float max, cur, add, expected;
  } cases[] = {{5, 3, 10, 0}, {5, 3, -10, 5}, {5, 3, 1, 2}, {5, 3, -1, 4}};
  for (const Case& c : cases) {
    Timer t(c.max);
    t.UpdateTimer(c.cur);
    t.AddTime(c.add);
    EXPECT_FLOAT_EQ(t.GetCurrentTime(), c.expected) << c.cur << " add " << c.add;
  }
}

TEST(TimerTest, TimerKeepsItsOwnCopyOfTheData) {
  TimerData data(3.0f);
  Timer t(data);
  data.Max = 100;
  t.UpdateTimer(1.0f);
  EXPECT_EQ(t.Data().Max, 3.0f);
  EXPECT_EQ(data.Cur, 0.0f);
}

TEST(ObservableTimerTest, ReportsProgressThenOneAndDoneOnce) {
  ObservableTimer t(1.0f);
  std::vector<std::string> seen;
  auto sub1 = t.Progress.Subscribe([&](float p) { seen.push_back(std::to_string(p).substr(0, 3)); });
  auto sub2 = t.OnDone.Subscribe([&] { seen.push_back("done"); });
  EXPECT_TRUE(t.UpdateTimer(0.4f));
  EXPECT_TRUE(t.UpdateTimer(0.4f));
  // The sum reaches 1.2, but progress is reported as 1.0 before done is raised.
  EXPECT_FALSE(t.UpdateTimer(0.4f));
  EXPECT_FALSE(t.UpdateTimer(0.4f));  // over: nothing raised
  EXPECT_EQ(seen, (std::vector<std::string>{"0.4", "0.8", "1.0", "done"}));
  EXPECT_FALSE(t.IsRunning());
}

TEST(ObservableTimerTest, DoneHandlerMayResetAndTheNewCycleStartsFromZero) {
  ObservableTimer t(1.0f);
  int resets = 0, done = 0;
  auto sub3 = t.OnReset.Subscribe([&] { ++resets; });
  auto onDone = t.OnDone.Subscribe([&] {
    ++done;
    // This reset must outlast the update that raised the event: afterwards the time is 0 and the
    // length 2.0.
    t.Reset(2.0f);
  });
  t.UpdateTimer(1.5f);  // overshoot of 0.5 is dropped
  EXPECT_EQ(done, 1);
  EXPECT_EQ(resets, 1);
  ASSERT_TRUE(t.IsRunning());
  EXPECT_EQ(t.CurrentTimer()->GetCurrentTime(), 0.0f);
  EXPECT_TRUE(t.UpdateTimer(2.0f));
  EXPECT_FALSE(t.UpdateTimer(0.1f));
  EXPECT_EQ(done, 2);
}

TEST(PeriodicTimerTest, RunsTheCallbackRepeatTimesOnePeriodApart) {
  // A repeat of 0 never calls and -1 sets no limit: 50 frames at 5 per period give 10 calls.
  struct Case {
    int repeat;
    int expectedCalls;
  } cases[] = {{2, 2}, {0, 0}, {-1, 10}};
  for (const Case& c : cases) {
    int calls = 0;
    std::vector<int> frames;
    PeriodicTimer timer(1.0f, c.repeat, [&] { ++calls; });
    for (int frame = 1; frame <= 50; ++frame) {
      int before = calls;
      timer.Update(0.25f);  // a period ends on the frame after 1.0 s is reached
      if (calls != before) frames.push_back(frame);
    }
    EXPECT_EQ(calls, c.expectedCalls) << "repeat " << c.repeat;
    if (calls >= 2) {
      // Four steps reach exactly 1.0, so the fifth ends the period; its extra 0.25 is dropped,
      // which puts the next call at frame 10.
      EXPECT_EQ(frames[0], 5);
      EXPECT_EQ(frames[1], 10);  // the new cycle starts from 0 in the frame after
    }
  }
}

}  // namespace
