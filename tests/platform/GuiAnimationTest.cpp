/*
 * Drives animators and particle emitters by hand-fed time steps and checks the state they leave
 * behind. The animator tests build a clip in memory, add it to an Animator and then advance it,
 * reading the results from sibling components on the same object: an image, a canvas group, or a
 * listener that logs events. The particle tests hand over settings before Play and then count and
 * inspect the live particles. Steps are fixed numbers, so the expected values can be worked out on
 * paper; the last test alone looks at a clock, to catch a step that takes far too long.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/gui/Animator.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/ParticleEmitter.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/DrawList.h"
#include "platform/scene/World.h"

using namespace platform;

namespace {

// Sits on the same object as the Animator and logs events in delivery order as "name(parameter)".
// When restartWith is set, an "End" event calls Play from inside the callback, so the animator has
// its clip switched while it is still delivering events.
struct EventLog : Component, IAnimationEventListener {
  std::vector<std::string> seen;
  Animator* restartWith = nullptr;
  void OnAnimationEvent(const AnimationEvent& e) override {
    seen.push_back(e.functionName + "(" + e.stringParameter + ")");
    if (restartWith && e.functionName == "End") restartWith->Play("Other");
  }
};

std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop) {
  auto c = std::make_shared<AnimationClip>();
  c->name = name;
  c->length = length;
  c->loop = loop;
  return c;
}

TEST(GuiAnimator, SamplesTracksOntoTheObject) {
  World world;
  GameObject* go = world.CreateObject("A");
  auto* img = go->AddComponent<Image>();
  auto* anim = go->AddComponent<Animator>();
  auto clip = Clip("Move", 1, false);
  // At 0.25 s these keys give x = 25, rotation = 90 * 0.25 / 0.5 = 45 and alpha = 0.75. Sprites
  // are not blended: s1 holds until the key at 0.5 s.
  clip->position = {{0, {0, 0}}, {1, {100, 50}}};
  clip->rotation = {{0, 0}, {0.5f, 90}};
  clip->alpha = {{0, 1}, {1, 0}};
  auto s1 = Sprite::FromTexture(Texture::Solid(1, 1, 1, 1, 1)),
       s2 = Sprite::FromTexture(Texture::Solid(1, 1, 2, 2, 2));
  clip->sprite = {{0, s1}, {0.5f, s2}};
  anim->AddClip(clip);
  ASSERT_TRUE(anim->Play("Move"));
  EXPECT_FALSE(anim->Play("Missing"));
  for (int i = 0; i < 15; ++i) anim->Advance(1.0f / 60);  // 0.25 s
  EXPECT_NEAR(img->Rect()->AnchoredPosition().x, 25, 1e-3f);
  EXPECT_NEAR(img->Rect()->Rotation(), 45, 1e-3f);
  EXPECT_NEAR(img->Alpha(), 0.75f, 1e-3f);
  EXPECT_EQ(img->GetSprite(), s1);
  // Another full second on top of 0.25 s runs past the end of the 1 s clip, so a clip that does
  // not loop must stop by itself.
  for (int i = 0; i < 60; ++i) anim->Advance(1.0f / 60);
  EXPECT_FALSE(anim->IsPlaying());
  EXPECT_NEAR(img->Rect()->AnchoredPosition().y, 50, 1e-3f);  // ends on the last key
  EXPECT_EQ(img->GetSprite(), s2);

  // alpha goes to a canvas group when the object has one
  auto* group = go->AddComponent<CanvasGroup>();
  // The clip has finished, so this Play has to start it again from 0; half a second later alpha is
  // halfway from 1 to 0.
  anim->Play("Move");
  anim->Advance(0.5f);
  EXPECT_NEAR(group->Alpha(), 0.5f, 1e-3f);
}

TEST(GuiAnimator, DeliversNamedEventsOncePerPass) {
  World world;
  GameObject* go = world.CreateObject("A");
  auto* anim = go->AddComponent<Animator>();
  auto* log = go->AddComponent<EventLog>();
  auto clip = Clip("Loop", 1, true);
  // Added out of time order on purpose to the eye of the reader: delivery must follow the event
  // times, not the order of these calls.
  clip->AddEvent({1, "End", "Loop"});
  clip->AddEvent({0, "Start", "Loop"});
  clip->AddEvent({0.5f, "Half", ""});
  anim->AddClip(clip);
  anim->Play("Loop");
  // Two full passes and half of a third. Events at both ends of the clip count in every pass, so
  // End at 1 s is followed at once by Start of the next pass, and the last step lands on the third
  // Half.
  for (int i = 0; i < 25; ++i) anim->Advance(0.1f);  // 2.5 s
  EXPECT_EQ(log->seen, (std::vector<std::string>{"Start(Loop)", "Half()", "End(Loop)", "Start(Loop)",
                                                 "Half()", "End(Loop)", "Start(Loop)", "Half()"}));
  // a listener that switches clips stops the rest of the old clip's events
  auto other = Clip("Other", 1, false);
  other->AddEvent({0, "OtherStart", ""});
  anim->AddClip(other);
  log->restartWith = anim;
  log->seen.clear();
  // The third pass stands at 0.5 s, so this step crosses End and wraps into a fourth pass. The
  // listener plays "Other" on End, which is why no Start(Loop) may follow it in the log.
  anim->Advance(0.6f);
  anim->Advance(0.1f);
  EXPECT_EQ(log->seen, (std::vector<std::string>{"End(Loop)", "OtherStart()"}));
  EXPECT_EQ(anim->CurrentClip()->name, "Other");
}

TEST(GuiAnimator, DefaultClipStartsWithTheFrameLoop) {
  World world;
  GameObject* go = world.CreateObject("A");
  auto* anim = go->AddComponent<Animator>();
  auto* log = go->AddComponent<EventLog>();
  auto clip = Clip("Idle", 0.5f, false);
  clip->AddEvent({0, "HandleAnimationStart", "Idle"});
  clip->AddEvent({0.5f, "HandleAnimationComplete", "Idle"});
  anim->AddClip(clip);
  anim->SetDefaultClip("Idle");
  // Nothing calls Play here. 40 frames are about 0.67 s, enough to pass the event at 0.5 s, and
  // each event must still arrive just once.
  for (int i = 0; i < 40; ++i) world.Step(1.0f / 60);
  EXPECT_EQ(log->seen,
            (std::vector<std::string>{"HandleAnimationStart(Idle)", "HandleAnimationComplete(Idle)"}));
}

TEST(GuiParticles, BurstsRateLifetimeAndGravity) {
  World world;
  GameObject* go = world.CreateObject("P");
  auto* p = go->AddComponent<ParticleEmitter>();
  ParticleEmitter::Settings s;
  s.duration = 1;
  s.bursts = {{0, 10}, {0.5f, 5}};
  s.rateOverTime = 20;
  // Equal lower and upper bounds leave no room for randomness in lifetime or speed, which makes
  // the numbers below exact.
  s.lifetime = {0.8f, 0.8f};
  s.speed = {100, 100};
  s.direction = 0;
  s.spread = 0;
  s.gravity = {0, -100};
  s.startColor = {1, 1, 1, 1};
  s.endColor = {1, 1, 1, 0};
  s.endSizeFactor = 0;
  s.size = {10, 10};
  p->SetSettings(s);
  EXPECT_FALSE(p->IsPlaying());
  p->Play();
  p->Simulate(0.1f);
  // the first burst and 2 from the rate
  EXPECT_EQ(p->Particles().size(), 12u);
  const auto& first = p->Particles().front();
  EXPECT_NEAR(first.velocity.x, 100, 1e-3f);
  EXPECT_NEAR(first.velocity.y, 0, 1e-3f);  // gravity applies from the next step
  // The particle started at x = 0 and moves 100 * 0.1 = 10, while gravity adds -100 * 0.1 = -10 to
  // its vertical speed.
  p->Simulate(0.1f);
  EXPECT_NEAR(p->Particles().front().pos.x, 10, 1e-3f);
  EXPECT_NEAR(p->Particles().front().velocity.y, -10, 1e-3f);

  DrawList list;
  p->Populate(list, {});
  ASSERT_EQ(list.items.size(), p->Particles().size());
  EXPECT_NEAR(list.items[0].color.a, 1 - 0.1f / 0.8f, 1e-3f);  // 0.1 s old: fades over life

  for (int i = 0; i < 10; ++i) p->Simulate(0.1f);  // past the end: no more emission
  EXPECT_FALSE(p->IsEmitting());
  // At 1.2 s the survivors are those born in the last 0.8 s, among them the burst at 0.5 s. One
  // more second outlasts them all.
  std::size_t alive = p->Particles().size();
  EXPECT_GT(alive, 0u);
  for (int i = 0; i < 10; ++i) p->Simulate(0.1f);
  EXPECT_TRUE(p->Particles().empty());
  EXPECT_FALSE(p->IsPlaying());  // finished on its own
}

TEST(GuiParticles, LoopingRepeatsBurstsAndCapsTheCount) {
  World world;
  auto* p = world.CreateObject("P")->AddComponent<ParticleEmitter>();
  ParticleEmitter::Settings s;
  s.duration = 0.5f;
  s.loop = true;
  s.bursts = {{0, 30}};
  s.lifetime = {10, 10};
  s.maxParticles = 70;
  p->SetSettings(s);
  p->Play();
  // Bursts at 0, 0.5 and 1.0 s ask for 90 particles. With a lifetime of 10 s none has died yet, so
  // maxParticles is what holds the count at 70.
  for (int i = 0; i < 11; ++i) p->Simulate(0.1f);  // three cycles begin
  EXPECT_EQ(p->Particles().size(), 70u);
  p->Stop(true);
  EXPECT_FALSE(p->IsPlaying());
}

// A frame of any finite length (an automation client once asked for dt 1e8 and hung the game in
// the animator) is one step of constant work.
TEST(GuiTimeLoops, AnyFiniteDtIsOneStep) {
  // A float near 1e8 has a spacing of 8, so taking 0.25 from it changes nothing, and a loop that
  // subtracts one clip length at a time would never end. The last value is just below the largest
  // float.
  for (float dt : {1e8f, 1e30f, 3.4e38f}) {
    SCOPED_TRACE(dt);
    World world;
    GameObject* go = world.CreateObject("A");
    auto* log = go->AddComponent<EventLog>();
    auto* anim = go->AddComponent<Animator>();
    auto loop = Clip("Loop", 0.25f, true);
    loop->AddEvent({0.1f, "Tick", ""});
    anim->AddClip(loop);
    ASSERT_TRUE(anim->Play("Loop"));
    const auto start = std::chrono::steady_clock::now();
    anim->Advance(dt);
    anim->Advance(0.05f);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));  // bounds a hang
    // Time must wrap back into [0, length) even after such a step. Playing every pass of 1e8 s
    // would mean 4e8 ticks, hence the small bound on the log.
    EXPECT_GE(anim->Time(), 0.0f);
    EXPECT_LT(anim->Time(), 0.25f);
    EXPECT_LE(log->seen.size(), 3u);

    auto* p = world.CreateObject("P")->AddComponent<ParticleEmitter>();
    ParticleEmitter::Settings s;
    s.duration = 0.5f;
    s.loop = true;
    // At 1e8 s this rate asks for 1e11 particles, so the cap has to limit the work as well as the
    // final count.
    s.rateOverTime = 1000;
    s.maxParticles = 50;
    p->SetSettings(s);
    p->Play();
    p->Simulate(dt);
    p->Simulate(0.01f);
    EXPECT_LE(p->Particles().size(), 50u);
    EXPECT_TRUE(p->IsPlaying());
  }
}

}  // namespace
