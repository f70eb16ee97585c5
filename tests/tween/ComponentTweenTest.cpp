/*
 * Exercises the concrete tweens for position, fade, rotation, scale, colour, number and sprite
 * frames against real scene components. A test sets a starting property, plays the tween, feeds it
 * fixed time steps and compares the property with a value worked out by hand. The later tests
 * cover scene-configured components, targets destroyed during a tween and targets that lack the
 * needed component. Throughout, UpdateTween returns true while the tween still has work and false
 * once it is finished, stopped or has lost its target.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Check.h"
#include "platform/base/Log.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "tween/CTweenColor.h"
#include "tween/CTweenFade.h"
#include "tween/CTweenMove.h"
#include "tween/CTweenNumber.h"
#include "tween/CTweenRotation.h"
#include "tween/CTweenScale.h"
#include "tween/TweenMove.h"
#include "tween/TweenSpriteAnim.h"

using namespace Kibero::Tween;
using platform::Vec2;

namespace {

class ComponentTweens : public ::testing::Test {
 protected:
  platform::GameObject* MakeImage(const char* name, Vec2 pos = {}) {
    auto* obj = world.CreateObject(name);
    platform::AddRectTransform(obj)->SetAnchoredPosition(pos);
    obj->AddComponent<platform::Image>();
    return obj;
  }
  static platform::RectTransform* Rect(platform::GameObject* obj) { return platform::RectTransform::Of(obj); }
  // Updates until the tween stops; returns the number of updates.
  static int Finish(ITween& tween, float dt, int maxFrames = 1000) {
    int n = 0;
    while (n < maxFrames && tween.UpdateTween(dt)) ++n;
    // The loop counts only the updates that returned true, so one is added for the update that
    // ended the tween.
    return n + 1;
  }
  platform::World world;
};

// The vector is an offset from where the previous record ended, not a point.
MoveData By(Vec2 v, float duration = 0.5f) { return MoveData(v, duration, TweenType::By); }

}  // namespace

TEST_F(ComponentTweens, MoveRecordsFormAPathAndByIsRelativeToThePreviousEnd) {
  auto* obj = MakeImage("Obj", {10, 10});
  CTweenMove move("path", TargetType::RectTransform, obj, {By({0, 300}), By({500, 0}), By({0, -100})});
  move.Play();
  std::vector<Vec2> corners;
  int lastNode = -1;
  while (move.UpdateTween(0.1f)) {
    int node = move.Tween().Record().CurIdx;
    // A change of node means the previous record has just ended, so the position read here is the
    // corner between the two. The first node is skipped through lastNode = -1, and the end of the
    // last one is checked after the loop.
    if (node != lastNode && lastNode >= 0) corners.push_back(Rect(obj)->AnchoredPosition());
    lastNode = node;
  }
  // From (10, 10), adding (0, 300) gives (10, 310) and adding (500, 0) gives (510, 310); the last
  // offset (0, -100) ends at (510, 210).
  EXPECT_EQ(corners, (std::vector<Vec2>{{10, 310}, {510, 310}}));
  EXPECT_EQ(Rect(obj)->AnchoredPosition(), Vec2(510, 210));

  // Replaying By records moves further; a To record goes to the absolute point.
  move.Play();
  Finish(move, 0.1f);
  // The three offsets sum to (500, 200), so a second run starting at (510, 210) ends at (1010,
  // 410).
  EXPECT_EQ(Rect(obj)->AnchoredPosition(), Vec2(1010, 410));
  CTweenMove to(obj, Vec2(-5, 7), 0.3f);
  to.Play();
  Finish(to, 0.1f);
  EXPECT_EQ(Rect(obj)->AnchoredPosition(), Vec2(-5, 7));
}

TEST_F(ComponentTweens, FadeFlipStartsFromTheOppositeEnd) {
  auto* obj = MakeImage("Obj");
  auto* image = obj->GetComponent<platform::Image>();
  // A value that is neither end of the fade shows that flip ignores the current alpha: the fade to
  // 1 begins at 0.
  image->SetAlpha(0.7f);
  CTweenFade fadeIn(obj, 1.0f, 1.0f, TargetType::Image, true);
  fadeIn.Play();
  fadeIn.UpdateTween(0.25f);  // leaves the delay
  EXPECT_EQ(image->Alpha(), 0.0f);
  fadeIn.UpdateTween(0.25f);
  EXPECT_FLOAT_EQ(image->Alpha(), 0.25f);
  Finish(fadeIn, 0.25f);
  EXPECT_EQ(image->Alpha(), 1.0f);

  CTweenFade fadeOut(obj, 0.0f, 1.0f, TargetType::Image, true);
  image->SetAlpha(0.2f);
  fadeOut.Play();
  fadeOut.UpdateTween(0.25f);
  fadeOut.UpdateTween(0.25f);
  // The fade to 0 starts at 1 despite the alpha of 0.2, and a quarter of its second takes it to
  // 0.75.
  EXPECT_FLOAT_EQ(image->Alpha(), 0.75f);
}

TEST_F(ComponentTweens, RotationReadsAnglesAbove180AsNegative) {
  auto* obj = MakeImage("Obj");
  // 190 is read as 190 - 360 = -170. The way to 90 is then 260 degrees up through zero, and its
  // midpoint is -170 + 130 = -40.
  obj->transform().SetLocalRotation(190);
  CTweenRotation to(obj, 90, 1.0f);
  to.Play();
  to.UpdateTween(0.5f);
  to.UpdateTween(0.5f);  // halfway from -170 to 90
  EXPECT_NEAR(obj->transform().LocalRotation(), -40.0f, 1e-4f);
  Finish(to, 0.5f);
  EXPECT_FLOAT_EQ(obj->transform().LocalRotation(), 90.0f);

  obj->transform().SetLocalRotation(170);
  CTweenRotation by("by", TargetType::RectTransform, obj,
                    RotationData(30, TweenData(TweenType::By, Easing::Linear, 0.5f)));
  by.Play();
  Finish(by, 0.1f);
  // The written angle is not wrapped: 170 + 30 stays 200 on the transform, and only reading it
  // back through the target turns it into -160.
  EXPECT_FLOAT_EQ(obj->transform().LocalRotation(), 200.0f);
  TweenRotationData read;
  EXPECT_FLOAT_EQ(by.Tween().Target()->GetTargetData(read).TargetData.At(0), -160.0f);
}

TEST_F(ComponentTweens, ScaleAndColorWriteTheirProperties) {
  auto* obj = MakeImage("Obj");
  CTweenScale scale(obj, Vec2(2, 3), 0.2f);
  scale.Play();
  Finish(scale, 0.1f);
  EXPECT_EQ(Rect(obj)->LocalScale().xy(), Vec2(2, 3));

  CTweenColor color(obj, platform::Color(0, 0.5f, 1, 0.5f), 0.2f);
  color.Play();
  Finish(color, 0.1f);
  EXPECT_EQ(obj->GetComponent<platform::Image>()->GetColor(), platform::Color(0, 0.5f, 1, 0.5f));
}

TEST_F(ComponentTweens, NumberCountsUpInWholeNumbersOnAText) {
  auto* obj = world.CreateObject("Score");
  platform::AddRectTransform(obj);
  auto* text = obj->AddComponent<platform::Text>();
  // A text that is not a number shows that the tween replaces the old content with its start value
  // "0" on the first update.
  text->SetText("x");
  CTweenNumber number("n", TargetType::Text, obj,
                      NumberData(0, 10, Easing::Linear, std::make_shared<Kibero::TimeData>(1.0f)));
  number.Play();
  std::vector<std::string> shown;
  bool running = true;
  // The flag lets the body run once more after the update that returns false, so that the text
  // written by the completing update is collected too.
  while (running) {
    running = number.UpdateTween(0.1f);
    // Repeated texts are merged, so the list holds one entry for each number shown.
    if (shown.empty() || shown.back() != text->GetText()) shown.push_back(text->GetText());
  }
  EXPECT_EQ(text->GetText(), "10");
  EXPECT_EQ(shown.front(), "0");
  EXPECT_EQ(shown.size(), 11u);  // 0, 1, ..., 10
}

// Completion is not remembered as reported: each update of a finished tween runs the callback
// again. Whoever drives a tween has to stop updating it after the first false.
TEST_F(ComponentTweens, FinishedTweenCallsBackOnEveryLaterUpdate) {
  auto* obj = MakeImage("Obj");
  int calls = 0;
  CTweenMove move(obj, Vec2(1, 1), 0.1f);
  move.SetCompleteCallback([&] { ++calls; }).SetLoop(0).Start();
  EXPECT_TRUE(move.IsPlaying());
  Finish(move, 0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(move.UpdateTween(0.1f));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(move.TweenId(), "Obj");  // no id given: the object's name
}

TEST_F(ComponentTweens, ComponentSetsUpFromSceneDataAndAnimatesTheOtherTarget) {
  // The holder has neither rectangle nor image, so only the other target can be what moves.
  auto* holder = world.CreateObject("Holder");
  auto* other = MakeImage("Other", {0, 0});
  auto* comp = holder->AddComponent<TweenMove>();
  comp->m_tweenData.m_id = "show";
  comp->m_tweenData.m_otherTarget = other;
  comp->m_moveData = {MoveData(Vec2(50, 0), 0.2f)};
  // One repeat in yoyo mode means one pass out to 50 and one back, which is why the final position
  // equals the start.
  comp->m_loopData = LoopData(1, Loop::Yoyo);
  EXPECT_FALSE(comp->UpdateTween(0.1f));  // not set up: inert
  comp->Setup();
  comp->Play();
  EXPECT_TRUE(comp->IsPlaying());
  float far = 0;
  while (comp->UpdateTween(0.1f)) far = std::max(far, Rect(other)->AnchoredPosition().x);
  EXPECT_EQ(far, 50.0f);
  EXPECT_EQ(Rect(other)->AnchoredPosition(), Vec2(0, 0));
}

TEST_F(ComponentTweens, SpriteAnimCyclesFramesForeverEachForItsDuration) {
  auto* obj = MakeImage("Anim");
  auto* image = obj->GetComponent<platform::Image>();
  auto sprite = [](float w, float h) {
    return std::make_shared<platform::Sprite>(nullptr, platform::Rect(0, 0, w, h));
  };
  auto* anim = obj->AddComponent<TweenSpriteAnim>();
  anim->m_tweenData.m_id = "anim";
  // Each clip gives its sprite, its duration and a size to fit into. The first one, 200 by 100, is
  // scaled by 50 / 200 to 50 by 25 and keeps its proportions.
  anim->m_clips = {{sprite(200, 100), 0.2f, 50.0f}, {sprite(10, 10), 0.1f, 0}, {sprite(20, 20), 0.1f, 0}};
  anim->m_clipPositions = {{5, 5}};
  anim->m_loopData = LoopData(-1);
  anim->Setup();
  anim->Play();
  std::vector<int> order;
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(anim->UpdateTween(0.05f));
    // If the image shows none of the three sprites, -1 enters the order and the comparison fails.
    int idx = -1;
    for (int c = 0; c < 3; ++c)
      if (image->GetSprite() == anim->m_clips[static_cast<std::size_t>(c)].m_sprite) idx = c;
    if (order.empty() || order.back() != idx) order.push_back(idx);
  }
  // The slice needs at least seven entries, that is two full cycles of 0.4 s and one more clip.
  // The 40 updates supply 2 s.
  EXPECT_EQ((std::vector<int>(order.begin(), order.begin() + 7)), (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
  // The first clip was fitted into 50 units and placed at its clip position.
  anim->Stop();
  // Playing after a stop begins at the first clip again, so its size and position can be checked
  // whatever clip was showing before.
  anim->Play();
  anim->UpdateTween(0.05f);
  EXPECT_EQ(Rect(obj)->Size(), Vec2(50, 25));
  EXPECT_EQ(Rect(obj)->AnchoredPosition(), Vec2(5, 5));
}

// The links of a tween to what it drives: destroyed first, then the frames go on.
TEST_F(ComponentTweens, TweenWhoseTargetIsDestroyedStopsAndReportsComplete) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<ITween>(platform::GameObject*)> make;
  };
  const std::vector<Case> cases = {
      {"fade image", [](auto* o) { return std::make_unique<CTweenFade>(o, 0.0f, 1.0f); }},
      {"move rect",
       [](auto* o) {
         return std::make_unique<CTweenMove>(o, Vec2{100, 0}, 1.0f);
       }},
      {"move transform",
       [](auto* o) {
         return std::make_unique<CTweenMove>(o, Vec2{100, 0}, 1.0f, Easing::Linear, TargetType::Transform);
       }},
      {"group alpha",
       [](auto* o) { return std::make_unique<CTweenFade>(o, 0.0f, 1.0f, TargetType::CanvasGroup); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The object is destroyed within the round, so each case builds its own.
    auto* obj = MakeImage("Doomed");
    std::unique_ptr<ITween> tween = c.make(obj);
    int completions = 0;
    tween->Play();
    EXPECT_TRUE(tween->UpdateTween(0.1f));
    world.Destroy(obj);
    // The world gets a full step after Destroy before the tween is asked to write again.
    world.Step(0.1f);
    EXPECT_FALSE(tween->UpdateTween(0.1f));  // complete, without touching freed memory
    EXPECT_FALSE(tween->IsPlaying());
    // A further update must also return false: a tween that lost its target stays finished.
    completions += !tween->UpdateTween(0.1f);
    EXPECT_EQ(completions, 1);
  }
}

// An image target needs its image as well as its rectangle: a move stops when only the image is
// destroyed, and leaves the rectangle where it was; so does a paused one.
TEST_F(ComponentTweens, ImageTweenStopsWhenOnlyItsImageIsDestroyedAlsoWhilePaused) {
  for (const bool paused : {false, true}) {
    SCOPED_TRACE(paused ? "paused" : "running");
    auto* obj = MakeImage("Obj");
    CTweenMove move(obj, Vec2{100, 0}, 1.0f, Easing::Linear, TargetType::Image);
    move.Play();
    EXPECT_TRUE(move.UpdateTween(0.1f));  // leaves the delay phase
    EXPECT_TRUE(move.UpdateTween(0.5f));
    const Vec2 at = Rect(obj)->AnchoredPosition();
    EXPECT_EQ(at, Vec2(50, 0));
    // A paused tween normally keeps returning true without writing, so the lost target has to be
    // noticed before the pause is honoured.
    if (paused) move.Tween().Pause();
    world.Destroy(obj->GetComponent<platform::Image>());
    world.Step(0.1f);
    EXPECT_FALSE(move.UpdateTween(0.1f));
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_FALSE(move.Tween().IsPaused());
    // With the rectangle still alive, another 0.1 s would have moved it to 60 if the tween had
    // gone on.
    EXPECT_EQ(Rect(obj)->AnchoredPosition(), at);
  }
}

TEST_F(ComponentTweens, TweenOnAnObjectWithoutItsComponentIsAFailedCheckAndDoesNothing) {
  auto* bare = world.CreateObject("Bare", world.CreateObject("Panel"));
  platform::AddRectTransform(bare);
  // Checks abort by default here. The death test runs the statement in a child process, so the
  // parent has not logged this failure yet when the once-only mode starts below.
  EXPECT_DEATH(CTweenFade(bare, 0.0f, 1.0f), "Panel/Bare: a tween drives the Image of this object");
  std::vector<std::string> errors;
  auto old = platform::Log::SetSink([&](platform::LogLevel level, std::string_view m) {
    if (level == platform::LogLevel::Error) errors.emplace_back(m);
  });
  platform::SetCheckMode(platform::CheckMode::LogOnce);
  // The second round repeats the same failure on the same object and must add no new message.
  for (int i = 0; i < 2; ++i) {
    CTweenFade fade(bare, 0.0f, 1.0f);
    fade.Play();
    EXPECT_FALSE(fade.UpdateTween(0.1f));
  }
  CTweenNumber count("n", TargetType::Text, bare,
                     NumberData(0, 10, Easing::Linear, std::make_shared<Kibero::TimeData>(1.0f)));
  count.Play();
  EXPECT_FALSE(count.UpdateTween(0.1f));
  // The check mode and the sink are global, and the sink refers to the local errors. Both are put
  // back before the ASSERT, which can leave the test early.
  platform::SetCheckMode(platform::CheckMode::Abort);
  platform::Log::SetSink(old);
  ASSERT_EQ(errors.size(), 2u);  // once per kind of component and object
  EXPECT_NE(errors[0].find("Bare"), std::string::npos);
  EXPECT_NE(errors[1].find("Text"), std::string::npos);
}
