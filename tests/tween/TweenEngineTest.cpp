/*
 * Tests the generic tween engine and the adapters through which it reads and writes scene
 * properties. The engine tests play nodes on small stand-alone targets, so the values seen after
 * each update can be compared exactly with hand-worked sequences. A node passes through a delay
 * phase, then interpolation, then a completing update, and loops repeat or reverse the whole list
 * of nodes. The last tests use a real world to check value conversion, clamping and which property
 * each target type supports.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/World.h"
#include "tween/CTween.h"

using namespace Kibero::Tween;
using platform::Vec2;

namespace {

// A plain float property.
struct FloatTarget : ITweenTarget<TweenFadeData> {
  float value = 0;
  std::vector<int> indices;
  // The engine passes in its own record; the target fills it and hands the same one back.
  TweenFadeData& GetTargetData(TweenFadeData& data) override {
    data.TargetData = TweenValues(value);
    return data;
  }
  bool SetTargetData(const TweenFadeData& data) override {
    value = data.TargetData.At(0);
    // The node index is noted on every write, so a test can reconstruct the order in which nodes
    // were visited.
    indices.push_back(data.CurIdx);
    return true;
  }
};

TweenLerpData Node(float from, float to, float duration, float delay = 0, Easing ease = Easing::Linear) {
  return TweenLerpData(from, to, TweenData(TweenType::To, ease, duration, delay));
}

// Values written by each update until the tween finishes (at most maxFrames).
std::vector<float> RunToEnd(CTween<TweenFadeData>& tween, FloatTarget& target, float dt,
                            int maxFrames = 100) {
  std::vector<float> out;
  for (int i = 0; i < maxFrames; ++i) {
    bool running = tween.UpdateTween(dt);
    // The value is taken after the finishing update too, and also after updates that write
    // nothing, so the list has exactly one entry per update.
    out.push_back(target.value);
    if (!running) break;
  }
  return out;
}

void ExpectValues(const std::vector<float>& got, const std::vector<float>& want) {
  // The sizes must match before the loop indexes both lists. A fatal assertion needs a function
  // returning void, and it leaves only this helper, not the calling test.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << "frame " << i;
}

}  // namespace

TEST(TweenEngine, OneNodeSpendsAnUpdateLeavingTheDelayThenLerpsAndCompletes) {
  FloatTarget target;
  CTween<TweenFadeData> tween(&target, "t");
  tween.Play(Node(0, 10, 1), {});
  // Update 1 leaves the delay phase; 2..5 write 2.5..10; update 6 sees p > 1 and completes.
  ExpectValues(RunToEnd(tween, target, 0.25f), {0, 2.5f, 5, 7.5f, 10, 10});
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_FALSE(tween.UpdateTween(0.25f));
}

TEST(TweenEngine, DelayCountsBeforeTheNodeMoves) {
  FloatTarget target;
  CTween<TweenFadeData> tween(&target, "t");
  tween.Play(Node(0, 10, 0.5f, 0.5f), {});
  // Delay 0.5: elapsed 0.25, 0.5 (not past), 0.75 ends it; then 5, 10, complete.
  ExpectValues(RunToEnd(tween, target, 0.25f), {0, 0, 0, 5, 10, 10});
}

TEST(TweenEngine, OvershootingEasingIsClamped) {
  FloatTarget target;
  CTween<TweenFadeData> tween(&target, "t");
  // OutBack alone reaches about 1.09 at the middle, so a maximum of exactly 1 shows that the
  // engine limits the eased value to the node's range.
  tween.Play(Node(0, 1, 1, 0, Easing::OutBack), {});
  float maxSeen = 0;
  for (float v : RunToEnd(tween, target, 0.05f)) maxSeen = std::max(maxSeen, v);
  EXPECT_EQ(maxSeen, 1.0f);
  EXPECT_EQ(target.value, 1.0f);
}

TEST(TweenEngine, LoopRules) {
  struct Case {
    const char* name;
    LoopData loop;
    // Each node takes four updates: leaving the delay writes its start, two steps reach the middle
    // and the end, and the fourth passes p = 1 and completes. Two nodes make 8 values per pass.
    // The loop count is the number of extra passes, so 1 gives 16.
    std::vector<float> want;  // values written, dt = 0.5, nodes 0->1 and 1->3 of 1 s each
  };
  const Case cases[] = {
      {"once", LoopData(0), {0, 0.5f, 1, 1, 1, 2, 3, 3}},
      {"restart twice", LoopData(1), {0, 0.5f, 1, 1, 1, 2, 3, 3, 0, 0.5f, 1, 1, 1, 2, 3, 3}},
      {"yoyo", LoopData(1, Loop::Yoyo), {0, 0.5f, 1, 1, 1, 2, 3, 3, 3, 2, 1, 1, 1, 0.5f, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FloatTarget target;
    CTween<TweenFadeData> tween(&target, "t");
    std::vector<TweenLerpData> nodes{Node(0, 1, 1), Node(1, 3, 1)};
    tween.Play(std::move(nodes), c.loop);
    ExpectValues(RunToEnd(tween, target, 0.5f), c.want);
  }
}

TEST(TweenEngine, YoyoVisitsNodesBackwardsLastFirst) {
  FloatTarget target;
  CTween<TweenFadeData> tween(&target, "t");
  tween.Play({Node(0, 1, 0.5f), Node(1, 3, 0.5f)}, LoopData(1, Loop::Yoyo));
  RunToEnd(tween, target, 0.5f);
  std::vector<int> order;
  for (int i : target.indices)
    if (order.empty() || order.back() != i) order.push_back(i);
  // Forward 0, 1; the backward pass starts again on node 1 (reversed), then node 0.
  EXPECT_EQ(order, (std::vector<int>{0, 1, 0}));
}

TEST(TweenEngine, NegativeLoopCountNeverEndsAndFastForwardEndsOnLastEnd) {
  FloatTarget target;
  CTween<TweenFadeData> tween(&target, "t");
  tween.Play({Node(0, 1, 0.5f), Node(1, 3, 0.5f)}, LoopData(-1));
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(tween.UpdateTween(0.1f));
  // The endless loop may be anywhere in its list at this moment; the jump still ends on the last
  // node's end, 3.
  tween.FastForward();
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_EQ(target.value, 3.0f);

  // In a backward pass the last node's end is its original start.
  tween.Play({Node(0, 1, 0.5f), Node(1, 3, 0.5f)}, LoopData(-1, Loop::Yoyo));
  // A node takes four updates here, so the forward pass uses eight and the tenth is the second one
  // of the reversed node 1, running from 3 to 1.
  for (int i = 0; i < 10; ++i) tween.UpdateTween(0.25f);  // now walking back
  EXPECT_EQ(tween.Record().CurIdx, 1);
  tween.FastForward();
  // The result is the end of reversed node 1, not 0, where the backward pass would have arrived if
  // played to its end.
  EXPECT_EQ(target.value, 1.0f);
}

TEST(TweenEngine, PauseHoldsAndResumeContinues) {
  FloatTarget target;
  CTween<TweenFadeData> tween(&target, "t");
  tween.Play(Node(0, 10, 1), {});
  tween.UpdateTween(0.25f);
  tween.UpdateTween(0.25f);
  tween.Pause();
  // A paused tween returns true, so a caller that drops tweens on false keeps it. The 2.5 s passed
  // here do not count: the first update after Resume moves on from 2.5 to 5.
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(tween.UpdateTween(0.25f));
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_EQ(target.value, 2.5f);
  tween.Resume();
  tween.UpdateTween(0.25f);
  EXPECT_EQ(target.value, 5.0f);
}

TEST(TweenEngine, StopKeepsValueAndPlayRestartsFromStart) {
  FloatTarget target;
  CTween<TweenFadeData> tween(&target, "t");
  tween.Play(Node(0, 10, 1), {});
  tween.UpdateTween(0.5f);
  tween.UpdateTween(0.5f);
  tween.Stop();
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_FALSE(tween.UpdateTween(0.5f));
  EXPECT_EQ(target.value, 5.0f);
  tween.Play(Node(0, 10, 1), {});
  // This larger step only leaves the delay phase, so the value afterwards reflects just the 0.25 s
  // of the next update.
  tween.UpdateTween(0.5f);
  tween.UpdateTween(0.25f);
  EXPECT_EQ(target.value, 2.5f);
}

TEST(TweenEngine, ZeroDurationCompletesAtItsFirstLerpUpdateAlsoWithZeroDt) {
  // Progress is elapsed time over duration. With a zero duration a zero step would be 0 / 0, so
  // the end has to be reached without relying on that quotient.
  for (float dt : {0.0f, 0.1f}) {
    FloatTarget target;
    CTween<TweenFadeData> tween(&target, "t");
    tween.Play(Node(0, 10, 0), {});
    EXPECT_TRUE(tween.UpdateTween(0.1f));  // leaves the delay phase
    EXPECT_FALSE(tween.UpdateTween(dt)) << dt;
    EXPECT_EQ(target.value, 10.0f);
  }
}

// Reads back one value while the tween moves two.
struct NarrowReadTarget : ITweenTarget<TweenMoveData> {
  TweenValues written;
  TweenMoveData& GetTargetData(TweenMoveData& data) override {
    // The read-back always holds one number, fewer than the two that the move writes.
    data.TargetData = TweenValues(7.0f);
    return data;
  }
  bool SetTargetData(const TweenMoveData& data) override {
    written = data.TargetData;
    return true;
  }
};

TEST(TweenEngine, AnUpdateWritesAllTheNodesValuesAfterTheRecordWasReadBack) {
  NarrowReadTarget target;
  CTween<TweenMoveData> tween(&target, "t");
  tween.Play(TweenLerpData(Vec2{0, 0}, Vec2{10, 20}, 1.0f), {});
  EXPECT_TRUE(tween.UpdateTween(0.25f));  // leaves the delay phase
  EXPECT_TRUE(tween.UpdateTween(0.25f));
  EXPECT_EQ(target.written, TweenValues({2.5f, 5.0f}));
  // The engine's own record now has the narrow read-back. The next update must still write both
  // coordinates, so their count has to come from the node, not from this record.
  EXPECT_EQ(tween.Values(), TweenValues(7.0f));
  EXPECT_TRUE(tween.UpdateTween(0.25f));
  EXPECT_EQ(target.written, TweenValues({5.0f, 10.0f}));
}

TEST(TweenTargets, RectTransformImageAndTransform) {
  platform::World world;
  auto* obj = world.CreateObject("Obj");
  auto* rect = platform::AddRectTransform(obj);
  auto* image = obj->AddComponent<platform::Image>();
  rect->SetAnchoredPosition({10, 20});
  obj->transform().SetLocalRotation(190);

  TargetImage target(obj);
  TweenMoveData move;
  EXPECT_EQ(target.GetTargetData(move).TargetData.ToVec2(), Vec2(10, 20));
  TweenRotationData rot;
  // Angles above 180 are read as negative: 190 - 360 = -170.
  EXPECT_FLOAT_EQ(target.GetTargetData(rot).TargetData.At(0), -170.0f);
  TweenFadeData fade;
  fade.TargetData = TweenValues(1.5f);
  target.SetTargetData(fade);
  // The alpha of 1.5 is limited to 1 when written.
  EXPECT_EQ(image->Alpha(), 1.0f);
  TweenColorData color;
  color.TargetData = TweenValues({0.5f, 0.25f});  // a short array leaves b and a
  image->SetColor({1, 1, 0.75f, 0.6f});
  target.SetTargetData(color);
  EXPECT_EQ(image->GetColor(), platform::Color(0.5f, 0.25f, 0.75f, 0.6f));

  auto* plain = world.CreateObject("Plain");
  plain->transform().SetLocalPosition({1, 2, 5});
  auto transform = TweenTargetFactory<TweenMoveData>::Create(TargetType::Transform, plain);
  ASSERT_TRUE(transform);
  TweenMoveData to;
  to.TargetData = TweenValues(Vec2(30, 40));
  transform->SetTargetData(to);
  // The move carries only x and y, and writing it sets z to 0, so the earlier depth of 5 is lost.
  EXPECT_EQ(plain->transform().Position(), platform::Vec3(30, 40, 0));
  // A pair of target type and property without support gives an empty pointer, which callers have
  // to test before use.
  EXPECT_FALSE(TweenTargetFactory<TweenRotationData>::Create(TargetType::Transform, plain));
  EXPECT_FALSE(TweenTargetFactory<TweenNumberData>::Create(TargetType::Image, obj));
}

TEST(TweenTargets, CanvasGroupIsAddedAndInteractableOnlyAtFullAlpha) {
  platform::World world;
  auto* obj = world.CreateObject("Panel");
  // Creating the target adds the missing group to the object, so the group is fetched only
  // afterwards.
  auto target = TweenTargetFactory<TweenFadeData>::Create(TargetType::CanvasGroup, obj);
  auto* group = obj->GetComponent<platform::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  TweenFadeData data;
  // Just below full alpha the panel still takes no input. Both flags follow the alpha on every
  // write, so a panel reacts only once its fade has fully arrived.
  data.TargetData = TweenValues(0.99f);
  target->SetTargetData(data);
  EXPECT_FALSE(group->Interactable());
  EXPECT_FALSE(group->BlocksRaycasts());
  data.TargetData = TweenValues(1.0f);
  target->SetTargetData(data);
  EXPECT_TRUE(group->Interactable());
  EXPECT_TRUE(group->BlocksRaycasts());
}
