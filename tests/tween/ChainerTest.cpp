/*
 * Runs chains of tweens step by step on objects of a small scene world and checks who moves when,
 * where they end and which callbacks fire. The fixture supplies image objects and move components;
 * a test hands tweens or their ids to a chainer, or one effect to a Tweener, then calls Update
 * with a fixed step until it returns false. The component test steps the world instead and lets
 * the component drive its own chain. The first update of a tween without delay only leaves its
 * delay phase, so movement shows from the second update on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/World.h"
#include "tween/CTweenChainer.h"
#include "tween/CTweenMove.h"
#include "tween/TweenChainer.h"
#include "tween/TweenFade.h"
#include "tween/TweenMove.h"
#include "tween/Tweener.h"

using namespace Kibero::Tween;
using platform::Vec2;

namespace {

class Chains : public ::testing::Test {
 protected:
  platform::GameObject* MakeImage(const char* name, platform::GameObject* parent = nullptr) {
    auto* obj = world.CreateObject(name, parent);
    platform::AddRectTransform(obj);
    obj->AddComponent<platform::Image>();
    return obj;
  }
  // Fills in the scene data only and does not call Setup. The tests hand the component to a
  // chainer in this state, so adding or playing it there has to be enough to make it move.
  TweenMove* AddMove(platform::GameObject* obj, const char* id, Vec2 to, float duration) {
    auto* move = obj->AddComponent<TweenMove>();
    move->m_tweenData.m_id = id;
    move->m_moveData = {MoveData(to, duration)};
    return move;
  }
  static Vec2 Pos(platform::GameObject* obj) { return platform::RectTransform::Of(obj)->AnchoredPosition(); }
  platform::World world;
};

}  // namespace

TEST_F(Chains, StepByStepReadsLaterStartsWhenAddedButMovesThemInTurn) {
  auto* a = MakeImage("A");
  auto* b = MakeImage("B");
  // The tweens live on the stack and the chainer gets plain pointers to them. Declared before the
  // chainer, they are destroyed after it.
  CTweenMove moveA(a, Vec2(100, 0), 1.0f);
  CTweenMove moveB(b, Vec2(0, 50), 0.5f);
  CTweenChainer chainer(TweenerType::StepByStep);
  std::vector<std::string> done;
  chainer.PlayOnly({&moveA}, [&] { done.push_back("A"); });
  chainer.PlayOnly({&moveB}, [&] { done.push_back("B"); });
  int frames = 0;
  float bStartedAt = -1;
  while (chainer.Update(0.1f)) {
    ++frames;
    if (bStartedAt < 0 && Pos(b) != Vec2(0, 0)) bStartedAt = static_cast<float>(frames);
    // Until A has reported, B must not have moved at all, not even by one step.
    if (done.empty()) {
      EXPECT_EQ(Pos(b), Vec2(0, 0));
    }
  }
  EXPECT_EQ(done, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(Pos(a), Vec2(100, 0));
  EXPECT_EQ(Pos(b), Vec2(0, 50));
  // A spends one update leaving its delay and then about ten of 0.1 s to cover its 1 s, so B's
  // first movement has to come after frame 10.
  EXPECT_GT(bStartedAt, 10);
}

TEST_F(Chains, SimultaneousFinishesTheShortChunkFirst) {
  auto* a = MakeImage("A");
  auto* b = MakeImage("B");
  CTweenMove moveA(a, Vec2(100, 0), 1.0f);
  CTweenMove moveB(b, Vec2(0, 50), 0.5f);
  // Without a type argument the chunks advance together in the same update, so callbacks come in
  // order of duration, not in the order of adding.
  CTweenChainer chainer;
  std::vector<std::string> done;
  chainer.PlayOnly({&moveA}, [&] { done.push_back("A"); });
  chainer.PlayOnly({&moveB}, [&] { done.push_back("B"); });
  chainer.Update(0.1f);
  // Two updates are needed before looking at the positions: the first leaves the delay phase of
  // both tweens, the second moves them.
  chainer.Update(0.1f);
  EXPECT_GT(Pos(a).x, 0);
  EXPECT_GT(Pos(b).y, 0);
  while (chainer.Update(0.1f)) {
  }
  EXPECT_EQ(done, (std::vector<std::string>{"B", "A"}));
}

TEST_F(Chains, PlayExistingTweenByIdIgnoringCaseAndSkippingPlayingOnes) {
  auto* root = MakeImage("Root");
  auto* child = MakeImage("Child", root);
  // The inactive child is still registered and still animated, because the chainer updates its
  // tweens directly.
  child->SetActive(false);
  AddMove(root, "show", {10, 0}, 0.2f);
  AddMove(child, "Show", {0, 10}, 0.2f);
  AddMove(child, "hide", {0, -10}, 0.2f);
  CTweenChainer chainer;
  chainer.Add(root, true).Add(root, true);  // inactive children included, nothing twice
  EXPECT_EQ(chainer.Registry().size(), 3u);
  // An empty id list and an unknown id both start nothing and return false.
  EXPECT_FALSE(chainer.PlayExistingTween(std::vector<std::string_view>{}));
  EXPECT_FALSE(chainer.PlayExistingTween("missing"));
  int calls = 0;
  // One id can match several tweens: "SHOW" starts "show" on the root and "Show" on the child as a
  // single chunk, which calls back once when both are done.
  EXPECT_TRUE(chainer.PlayExistingTween("SHOW", [&] { ++calls; }));
  EXPECT_TRUE(chainer.IsTweenPlaying("show"));
  EXPECT_FALSE(chainer.IsTweenPlaying("hide"));
  // One playing tween among the listed ids is enough; "hide" is idle here.
  EXPECT_TRUE(chainer.IsTweensPlaying({"hide", "show"}));
  // The 100 makes a wrongly kept callback visible: if this refused request were queued, the final
  // count would be 101 instead of 1.
  EXPECT_FALSE(chainer.PlayExistingTween("show", [&] { calls += 100; }));  // all playing
  EXPECT_EQ(chainer.Player().Count(), 1);
  EXPECT_EQ(chainer.GetExistingTweens("show").size(), 2u);
  EXPECT_EQ(chainer.GetExistingTween("hide")->TweenId(), "hide");
  while (chainer.Update(0.1f)) {
  }
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Pos(root), Vec2(10, 0));
  EXPECT_EQ(Pos(child), Vec2(0, 10));
}

TEST_F(Chains, StopLeavesPropertiesAndCallsNothing) {
  auto* a = MakeImage("A");
  auto* move = AddMove(a, "go", {100, 0}, 1.0f);
  CTweenChainer chainer;
  chainer.Add(move);
  int calls = 0;
  chainer.PlayExistingAll([&] { ++calls; });
  // One update leaves the delay and three cover 0.3 s of the 1 s move, so the stop falls in the
  // middle of it.
  for (int i = 0; i < 4; ++i) chainer.Update(0.1f);
  const Vec2 mid = Pos(a);
  // Stop drops the chunk together with its callback, whereas StopTween below only takes the tween
  // out and leaves the chunk to finish and report.
  chainer.Stop();
  EXPECT_FALSE(chainer.IsPlaying());
  EXPECT_FALSE(chainer.Update(0.1f));
  EXPECT_EQ(Pos(a), mid);
  EXPECT_GT(mid.x, 0);
  EXPECT_EQ(calls, 0);
  chainer.PlayExistingAll([&] { ++calls; });
  chainer.StopTween("GO");
  EXPECT_FALSE(chainer.Update(0.1f));  // the emptied chunk finishes and reports
  EXPECT_EQ(calls, 1);
}

TEST_F(Chains, TweenChainerComponentPlaysOnAwakeIdsWhenItStarts) {
  auto* panel = MakeImage("Panel");
  AddMove(panel, "intro", {0, 30}, 0.2f);
  AddMove(panel, "outro", {0, -30}, 0.2f);
  auto* chainer = panel->AddComponent<TweenChainer>();
  // Setting the ids after AddComponent is early enough, because they are read when the component
  // starts in the first world step.
  chainer->m_playOnAwake = {"Intro"};
  world.Step(0.1f);  // Start, then the first update
  ASSERT_NE(chainer->Chainer(), nullptr);
  // A move of 0.2 s needs about four updates of 0.1 s: leaving the delay, two steps and the
  // completing one. Five steps leave a margin.
  for (int i = 0; i < 5; ++i) world.Step(0.1f);
  EXPECT_EQ(Pos(panel), Vec2(0, 30));
  chainer->Play("outro");
  for (int i = 0; i < 5; ++i) world.Step(0.1f);
  EXPECT_EQ(Pos(panel), Vec2(0, -30));
}

// Unlike a single tween, whose completing update returns false, a Tweener still returns true on
// that frame. The loop therefore counts it, and the callback does not fire again on later updates.
TEST_F(Chains, TweenerReportsCompletionOnceAndReturnsTrueOnThatFrame) {
  auto* a = MakeImage("A");
  Tweener tweener(Tweener::FadeOut(a));
  int calls = 0;
  tweener.Play([&] { ++calls; });
  int frames = 0;
  while (tweener.Update(0.1f)) ++frames;
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(frames, 5);  // delay exit, 3 lerp updates, the completing update
  EXPECT_FALSE(tweener.Update(0.1f));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(a->GetComponent<platform::Image>()->Alpha(), 0.0f);
}

TEST_F(Chains, PulseReplayedWhileGrowingStaysGrown) {
  auto* a = MakeImage("A");
  auto* rect = platform::RectTransform::Of(a);
  Tweener pulse(Tweener::Pulse(a));
  pulse.Play();
  float peak = 1;
  while (pulse.Update(0.02f)) peak = std::max(peak, rect->LocalScale().x);
  EXPECT_FLOAT_EQ(peak, 1.05f);
  EXPECT_FLOAT_EQ(rect->LocalScale().x, 1.0f);

  // The first of the two updates leaves the delay and the second enlarges the object, so the next
  // Play hits the growing half.
  pulse.Play();
  pulse.Update(0.02f);
  pulse.Update(0.02f);  // growing
  pulse.Play();         // completes at the grown scale, then pulses from there to there
  EXPECT_FLOAT_EQ(rect->LocalScale().x, 1.05f);
  while (pulse.Update(0.02f)) EXPECT_FLOAT_EQ(rect->LocalScale().x, 1.05f);
}

TEST_F(Chains, SlideFromBottomJumpsDownAndEasesBack) {
  auto* a = MakeImage("A");
  auto* rect = platform::RectTransform::Of(a);
  // Building the effect already moves the rectangle down by 10, before any Play.
  auto slide = Tweener::SlideFromBottom(rect, 0.1f);
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(0, -10));
  Tweener tweener(slide);
  tweener.Play();
  tweener.Update(0.05f);
  tweener.Update(0.05f);  // p = 0.5 with OutQuad: 0.75 of the way
  // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, which leaves a quarter of the 10 units: -2.5.
  EXPECT_NEAR(rect->AnchoredPosition().y, -2.5f, 1e-4f);
  while (tweener.Update(0.05f)) {
  }
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(0, 0));
}

TEST_F(Chains, FadeInOutGoesUpAndBackOnTheGroup) {
  auto* a = MakeImage("A");
  Tweener tweener(Tweener::FadeInOut(a));
  tweener.Play();
  float peak = 0;
  // MakeImage adds no group; the fade brings its own, so it is looked up only after the tween
  // exists.
  auto* group = a->GetComponent<platform::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  while (tweener.Update(0.05f)) peak = std::max(peak, group->Alpha());
  EXPECT_EQ(peak, 1.0f);
  EXPECT_EQ(group->Alpha(), 0.0f);
}

TEST_F(Chains, TweenCallbackMayStopTweensOfItsOwnChunk) {
  auto* a = MakeImage("A");
  auto* b = MakeImage("B");
  CTweenMove quick(a, Vec2(10, 0), 0.1f);
  // The long constructor gives the tween an id that StopTween can find. The short form used for
  // the other one falls back to the object's name.
  CTweenMove slow("slow", TargetType::RectTransform, b, {MoveData(Vec2(0, 10), 1.0f)});
  CTweenChainer chainer;
  // The callback runs while the chainer is updating this very chunk, so removing a neighbour there
  // must not upset the walk over its tweens.
  quick.SetCompleteCallback([&] { chainer.StopTween("slow"); });
  int calls = 0;
  chainer.PlayOnly({&quick, &slow}, [&] { ++calls; });
  int frames = 0;
  while (chainer.Update(0.1f) && frames < 100) ++frames;
  EXPECT_LT(frames, 10);  // the slow one was stopped and removed, so the chunk ended early
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(slow.IsPlaying());
  EXPECT_LT(Pos(b).y, 10.0f);
}
