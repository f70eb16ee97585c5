/*
 * Steps interpolations and sequences by hand with fixed frame times and compares what they
 * publish, value by value. Run returns whether that call published a value, so it is false during
 * a delay and after the end, while a sequence's Update returns whether it is still going. The end
 * is reached only when the elapsed time is greater than the duration, which is why many of the
 * expected lists finish with the end value twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "anim/AnimUtils.h"
#include "anim/Interpolations.h"
#include "anim/KAnimFactory.h"
#include "platform/scene/World.h"

using namespace Kibero::Anim;
using platform::Vec2;

namespace {

struct Recorder {
  std::vector<float> values;
  int done = 0, started = 0;
  std::vector<platform::Subscription> subscriptions;
  // The handlers capture this recorder, so it has to stay in place for as long as the
  // interpolation publishes.
  void Attach(InterpolationFloat& in) {
    subscriptions.push_back(in.OnLerp.Subscribe([this](float v) { values.push_back(v); }));
    subscriptions.push_back(in.OnDone.Subscribe([this] { ++done; }));
    subscriptions.push_back(in.OnStart.Subscribe([this] { ++started; }));
  }
};

// Holds a fade that drops itself at its end and a pop let go once done, as the alert box does.
struct Fader : platform::Component {
  std::shared_ptr<InterpolationFloat> fade;
  std::unique_ptr<Vec2Sequence> pop;
  Fader() {
    // Both holders are bound while still empty and filled later by the test, so the binding
    // follows the holder and not the object in it.
    Bind(fade);
    BindUntilDone(pop);
  }
};

}  // namespace

TEST(Interpolation, BoundToAComponentItPublishesEveryFrameAndEndsWithItsHolderEmpty) {
  platform::World world;
  auto* fader = world.CreateObject("Fader")->AddComponent<Fader>();
  fader->fade = std::make_shared<InterpolationFloat>(0, 10, 1.0f);
  Recorder rec;
  rec.Attach(*fader->fade);
  rec.subscriptions.push_back(fader->fade->OnDone.Subscribe([fader] { fader->fade.reset(); }));
  fader->pop = AnimUtils::Pulse(1.0f);
  // Three steps give 5, 10 and the closing 10; by the fourth the OnDone handler has emptied the
  // holder, so nothing more is published.
  for (int i = 0; i < 4; ++i) world.Step(0.5f);
  EXPECT_EQ(rec.values, (std::vector<float>{5, 10, 10}));  // Run, not the silent Update
  EXPECT_EQ(rec.done, 1);
  EXPECT_EQ(fader->fade, nullptr);
  for (int i = 0; i < 10 && fader->pop; ++i) world.Step(0.5f);
  EXPECT_EQ(fader->pop, nullptr);
}

TEST(Interpolation, PublishesUntilPastTheEndThenDoneOnce) {
  InterpolationFloat in(0, 10, 1.0f);
  Recorder rec;
  rec.Attach(in);
  EXPECT_TRUE(in.Run(0.5f));
  EXPECT_TRUE(in.Run(0.5f));  // elapsed 1.0 is not past the end
  EXPECT_EQ(rec.done, 0);
  EXPECT_TRUE(in.Run(0.5f));  // done publishes the end value again
  EXPECT_FALSE(in.Run(0.5f));
  EXPECT_EQ(rec.values, (std::vector<float>{5, 10, 10}));
  EXPECT_EQ(rec.done, 1);
  EXPECT_EQ(in.Percent.Value(), 100);
}

// One repeat gives two passes. The step past the first end publishes 0 and drops the time left
// over: the next step gives 5, where carrying over the extra 0.5 seconds would give 10.
TEST(Interpolation, RepeatWrapsToTheStartValue) {
  InterpolationFloat in(std::make_shared<Timing>(1.0f, 1), 0, 10, true);
  Recorder rec;
  rec.Attach(in);
  while (in.Run(0.5f)) {
  }
  EXPECT_EQ(rec.values, (std::vector<float>{5, 10, 0, 5, 10, 10}));
  EXPECT_EQ(rec.done, 1);
}

// A repeat count of -1 has no last pass, so OnDone is not sent. The wrap still publishes the start
// value before the delay runs again.
TEST(Interpolation, ForeverRestartsWithItsDelayEachPass) {
  InterpolationFloat in(std::make_shared<Timing>(1.0f, 0.5f, Easing::Linear, -1), 0, 10, true);
  Recorder rec;
  rec.Attach(in);
  std::vector<bool> published;
  for (int i = 0; i < 8; ++i) published.push_back(in.Run(0.5f));
  // delay (0.5 not past), delay ends with OnStart, 5, 10, wrap restarts the delay...
  EXPECT_EQ(published, (std::vector<bool>{false, false, true, true, true, false, false, true}));
  EXPECT_EQ(rec.started, 2);
  EXPECT_EQ(rec.done, 0);
}

TEST(Interpolation, DelayEndsWithOnStartAndNoValue) {
  InterpolationFloat in(std::make_shared<Timing>(1.0f, 0.5f), 0, 10, true);
  Recorder rec;
  rec.Attach(in);
  EXPECT_FALSE(in.Run(0.25f));
  EXPECT_FALSE(in.Run(0.25f));
  EXPECT_EQ(rec.started, 0);
  EXPECT_FALSE(in.Run(0.25f));  // the delay passes here
  EXPECT_EQ(rec.started, 1);
  // The delay of 0.5 ended at 0.75, and the extra 0.25 is not carried over: this step gives 2.5,
  // not 5.
  EXPECT_TRUE(in.Run(0.25f));
  EXPECT_EQ(rec.values, std::vector<float>{2.5f});
}

TEST(Interpolation, PercentTruncatesAndOvershootIsClampedInTheValue) {
  InterpolationFloat in(std::make_shared<Timing>(1.0f, Easing::OutBack), 0, 10, true);
  float maxValue = 0;
  int maxPercent = 0;
  auto sub1 = in.OnLerp.Subscribe([&](float v) { maxValue = std::max(maxValue, v); });
  auto sub2 = in.Percent.Subscribe([&](int p) { maxPercent = std::max(maxPercent, p); });
  while (in.Run(0.05f)) {
  }
  // OutBack runs past its target before settling: the published value is held at 10 while Percent
  // is left to rise above 100.
  EXPECT_EQ(maxValue, 10.0f);
  EXPECT_GT(maxPercent, 100);

  InterpolationInt counter(std::make_shared<Timing>(1.0f), 0, 7, true);
  std::vector<int> ints;
  auto sub3 = counter.OnLerp.Subscribe([&](int v) { ints.push_back(v); });
  counter.Run(0.5f);
  EXPECT_EQ(ints, std::vector<int>{3});  // 3.5 truncated
}

// A positive step is already past a zero duration, so the end value and OnDone come in the same
// first call and 10 is published once.
TEST(Interpolation, ZeroDurationFinishesAtItsFirstTimedUpdate) {
  InterpolationFloat in(0, 10, 0.0f);
  Recorder rec;
  rec.Attach(in);
  EXPECT_TRUE(in.Run(0.1f));
  EXPECT_EQ(rec.values, std::vector<float>{10});
  EXPECT_EQ(rec.done, 1);
}

TEST(InterpolationSequence, PulseStepsAndProgress) {
  auto pulse = KAnimFactory::Pulse();
  std::vector<Vec2> values;
  std::vector<int> progress;
  int done = 0;
  auto sub4 = pulse->OnLerp.Subscribe([&](Vec2 v) { values.push_back(v); });
  auto sub5 = pulse->Progress.Subscribe([&](const auto& p) { progress.push_back(p->Cur); });
  auto sub6 = pulse->OnDone.Subscribe([&] { ++done; });
  ASSERT_TRUE(pulse->Progress.Value());
  EXPECT_EQ(pulse->Progress.Value()->Max, 2);
  int frames = 0;
  while (pulse->Update(0.01f)) ++frames;
  EXPECT_EQ(progress, (std::vector<int>{1, 2}));
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(std::max_element(values.begin(), values.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; })->x,
              1.1f, 1e-5f);
  EXPECT_EQ(values.back(), Vec2(1, 1));
  // 0.09 s and 0.05 s steps at 0.01 s; each step ends with its end value and one silent update.
  EXPECT_NEAR(frames, 9 + 5 + 2 * 2, 1);
}

// With no steps the first Update returns false and OnDone is not sent, so code waiting for OnDone
// alone would not learn that the sequence is over.
TEST(InterpolationSequence, EmptySequenceReportsZeroOfZeroAndNeverDone) {
  KAnimFactory::PulseOptions options;
  options.Count = 0;
  auto pulse = KAnimFactory::Pulse(options);
  int done = 0;
  auto sub7 = pulse->OnDone.Subscribe([&] { ++done; });
  EXPECT_EQ(pulse->Progress.Value()->Max, 0);
  EXPECT_FALSE(pulse->Update(0.1f));
  EXPECT_EQ(done, 0);
}

TEST(InterpolationSequence, ShakeMoveAccumulatesOffsetsAndReturnsHome) {
  auto shake = KAnimFactory::ShakeMove({10, 10}, 0.1f, {{5, 0}, {0, 5}});
  std::vector<Vec2> ends;
  Vec2 last;
  auto sub8 = shake->OnLerp.Subscribe([&](Vec2 v) { last = v; });
  // Progress is published after a step's end value, so last holds that value here. The offsets add
  // up: (10,10) plus (5,0) is (15,10), plus (0,5) is (15,15), and a third step returns to the
  // start.
  auto sub9 = shake->Progress.Subscribe([&](const auto&) { ends.push_back(last); });
  while (shake->Update(0.05f)) {
  }
  EXPECT_EQ(ends, (std::vector<Vec2>{{15, 10}, {15, 15}, {10, 10}}));

  auto rotate = KAnimFactory::ShakeRotate(0.1f, 5, 1);
  std::vector<float> starts;
  EXPECT_EQ(rotate->Steps().size(), 3u);
  for (auto& s : rotate->Steps()) starts.push_back(s->From());
  EXPECT_EQ(starts, (std::vector<float>{0, -5, 5}));
}
