/*
 * Checks sprite animations, the component that shows them on an image, and the ready-made tweens.
 * Helpers build sprites named by their index, so the frames sent over a run can be compared as one
 * string of digits, with "-" for an update that sent nothing. The expected strings depend on the
 * exact time step: a frame changes when its clock goes past the frame time, so a different step
 * gives a different string.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "anim/AnimUtils.h"
#include "anim/CAnimations.h"
#include "anim/VGAnims.h"
#include "anim/VGTweens.h"
#include "platform/base/Log.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/World.h"

using namespace Kibero::Anim;
using Kibero::Generic::AnimData;
using Kibero::Generic::CAnimations;
using platform::Vec2;

namespace {

// Keep n at ten or less where names are joined into a string, since a two-digit name would look
// like two frames.
std::vector<platform::SpritePtr> Sprites(int n) {
  std::vector<platform::SpritePtr> out;
  for (int i = 0; i < n; ++i)
    out.push_back(std::make_shared<platform::Sprite>(nullptr, platform::Rect(0, 0, 10, 10), Vec2(0.5f, 0.5f),
                                                     platform::SpriteBorder{}, 100.0f, std::to_string(i)));
  return out;
}

// The frameTime is for one frame, not the whole animation. A loop of 0 plays once, 1 plays two
// cycles and -1 never ends.
AnimData Anim(const char* id, int frames, float frameTime, int loop, bool pingPong = false, float delay = 0) {
  AnimData a;
  a.id = id;
  a.sprites = Sprites(frames);
  a.duration = Kibero::RangeData(frameTime);
  a.delay = Kibero::RangeData(delay);
  a.loop = loop;
  a.pingPong = pingPong;
  return a;
}

// Frame names sent per update ("-" when nothing was sent).
struct FrameLog {
  std::string last;
  platform::Subscription onSprite;
  // The callback captures this, so a FrameLog must stay in place for as long as it is subscribed.
  explicit FrameLog(CAnimations& c) {
    onSprite = c.CurSprite.Subscribe([this](const platform::SpritePtr& s) { last = s->Name(); });
  }
  std::string Step(CAnimations& c, float dt) {
    last = "-";
    c.Update(dt);
    return last;
  }
};

}  // namespace

TEST(CAnimations, OneShotFinishesWhenItFirstShowsTheLastFrame) {
  CAnimations anims({Anim("a", 3, 0.1f, 0)});
  FrameLog log(anims);
  int done = 0;
  anims.Play("a", [&] { ++done; });
  std::string seen;
  // A frame is sent on each update while playing, changed or not: 0.06 s sends 0, 0.12 s passes
  // 0.1 and sends 1, the third sends 1 again and the fourth reaches 2 and finishes.
  for (int i = 0; i < 8; ++i) seen += log.Step(anims, 0.06f);
  // 0 at once; the frame clock passes 0.1 every second update.
  EXPECT_EQ(seen, "0112----");
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(anims.IsPlaying());
}

TEST(CAnimations, PingPongForeverHoldsTheEndFramesAtTheTurns) {
  CAnimations anims({Anim("a", 3, 0.1f, -1, true)});
  FrameLog log(anims);
  anims.Play("a");
  std::string seen;
  // A step of 0.11 s passes the frame time each time, so each update is one move. The first
  // already leaves frame 0, and a turn spends one move on repeating the end frame, giving a cycle
  // of six.
  for (int i = 0; i < 12; ++i) seen += log.Step(anims, 0.11f);
  EXPECT_EQ(seen, "122100122100");
}

TEST(CAnimations, LoopWithCycleDelayPlaysTwoCyclesThenStops) {
  CAnimations anims({Anim("a", 2, 0.5f, 1, false, 1.0f)});
  FrameLog log(anims);
  int done = 0;
  anims.Play("a", [&] { ++done; });
  std::string seen;
  for (int i = 0; i < 15; ++i) seen += log.Step(anims, 0.3f);
  // 1 s of nothing (4 updates, the last ends the delay), 0 1 1, the wrap sends 0 and then holds
  // it through a 1 s pause, 0 1 1 again, and the next wrap ends it without a frame.
  EXPECT_EQ(seen, "----0110----011");
  // Fifteen updates stop one short of the last wrap, so the callback is still due and comes within
  // the next four.
  EXPECT_EQ(done, 0);
  for (int i = 0; i < 4; ++i) seen += log.Step(anims, 0.3f);
  EXPECT_EQ(seen.substr(15), "----");
  EXPECT_EQ(done, 1);
}

TEST(CAnimations, UnknownIdIsLoggedAndKeepsTheCurrentAnimation) {
  std::vector<std::string> lines;
  auto old = platform::Log::SetSink([&](platform::LogLevel, std::string_view m) { lines.emplace_back(m); });
  CAnimations anims({Anim("a", 2, 0.1f, -1)});
  anims.Play("a");
  anims.Play("nope");
  // The sink writes to the local lines, so the old one has to be back before this test returns. An
  // early return above this line would leave the log pointing at a dead vector.
  platform::Log::SetSink(old);
  EXPECT_EQ(lines, std::vector<std::string>{"Can't find anim with id=nope"});
  EXPECT_TRUE(anims.IsPlaying());
}

TEST(VGAnims, ShowsFramesOnItsImageAndHidesItWhenDone) {
  platform::World world;
  auto* parent = world.CreateObject("Effects");
  auto* obj = world.CreateObject("Stars", parent);
  platform::AddRectTransform(obj);
  auto* image = obj->AddComponent<platform::Image>();
  auto* anims = obj->AddComponent<Velgra::VGAnims>();
  Velgra::VGAnims::HogAnimData data;
  // Assigns only the AnimData part and leaves the fields added by HogAnimData at their defaults.
  static_cast<AnimData&>(data) = Anim("stars", 2, 0.1f, 0);
  anims->Anims = {data};
  anims->InitAnim();
  // Starts inactive to show that PlayFirstAnim switches the object on.
  obj->SetActive(false);
  anims->PlayFirstAnim({40, 50, 0});
  EXPECT_TRUE(obj->ActiveSelf());
  EXPECT_EQ(anims->AnimId(), "stars");
  EXPECT_EQ(obj->transform().Position(), platform::Vec3(40, 50, 0));
  anims->UpdateAnim(0.05f);
  EXPECT_EQ(image->GetSprite()->Name(), "0");
  // 0.05 + 0.06 = 0.11 s passes the 0.1 s frame time. Frame 1 is the last, so this same update
  // shows it, finishes and hides the object.
  anims->UpdateAnim(0.06f);
  EXPECT_EQ(image->GetSprite()->Name(), "1");
  EXPECT_FALSE(obj->ActiveSelf());
}

TEST(VGTweens, MoveCurvesThroughTheDefaultControlPointAndEndsExactly) {
  Velgra::VGTweens tweens;
  std::vector<Vec2> points;
  std::vector<float> progress;
  int done = 0;
  Velgra::VGTweens::MoveData options;
  options.OnProgress = [&](float t) { progress.push_back(t); };
  options.OnDone = [&] { ++done; };
  tweens.Move(
      {0, 0}, {100, 0}, [&](Vec2 p) { points.push_back(p); }, options);
  // Six updates cover 0.75 s, enough to run past the end of the default move.
  for (int i = 0; i < 6; ++i) tweens.Update(0.125f);
  // Control point (0,0) + 100 * 0.1 + (10, 20) = (20, 20): halfway is (0.25*0 + 0.5*20 + 0.25*100, 0.5*20).
  ASSERT_GE(points.size(), 2u);
  EXPECT_EQ(points[1], Vec2(35, 10));
  EXPECT_EQ(points.back(), Vec2(100, 0));
  EXPECT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(done, 1);
  ASSERT_NE(tweens.Curve(), nullptr);  // the curve stays after it ends
}

TEST(VGTweens, PulseAndLerpReportValuesAndDropThemselvesBeforeTheirCallbacks) {
  Velgra::VGTweens tweens;
  float peak = 0;
  Vec2 last;
  // Starts as true so that the check below also fails if OnDone never runs.
  bool pulsingInDone = true;
  Velgra::VGTweens::PulseData pulse;
  pulse.Count = 2;
  pulse.Cur = [&](Vec2 s) {
    last = s;
    peak = std::max(peak, s.x);
  };
  pulse.OnDone = [&] { pulsingInDone = tweens.IsPulsing(); };
  std::vector<float> values;
  int started = 0, lerpDone = 0;
  // Pulse returns the tweens object, so Lerp can be chained, and both then advance in the same
  // Update calls. Timing is 0.2 s long after a 0.1 s delay.
  tweens.Pulse(pulse).Lerp(
      0, 1, Timing(0.2f, 0.1f), [&](float v) { values.push_back(v); }, [&] { ++lerpDone; },
      [&] { ++started; });
  // Two seconds, well past both tweens, so a callback that ran more than once would show in the
  // counts.
  for (int i = 0; i < 40; ++i) tweens.Update(0.05f);
  EXPECT_NEAR(peak, 1.1f, 1e-5f);
  EXPECT_EQ(last, Vec2(1, 1));
  EXPECT_FALSE(pulsingInDone);
  EXPECT_FALSE(tweens.IsPulsing());
  EXPECT_EQ(started, 1);
  EXPECT_EQ(lerpDone, 1);
  EXPECT_EQ(values.back(), 1.0f);
  EXPECT_FALSE(tweens.IsLerping());
}

TEST(AnimUtils, PulseSquashesAndStretchesThroughItsFourSteps) {
  auto pulse = AnimUtils::Pulse(2.0f);
  std::vector<Vec2> ends;
  Vec2 last;
  int frames = 0;
  auto sub1 = pulse->OnLerp.Subscribe([&](Vec2 v) { last = v; });
  auto sub2 = pulse->Progress.Subscribe([&](const auto&) { ends.push_back(last); });
  while (pulse->Update(0.01f)) ++frames;
  ASSERT_EQ(ends.size(), 4u);
  // x and y move in opposite directions by the same amount, so their sum is 2 at the end of each
  // step: 0.9 + 1.1, then 1.05 + 0.95.
  EXPECT_EQ(ends[0], Vec2(0.9f, 1.1f));
  EXPECT_EQ(ends[1], Vec2(1.05f, 0.95f));
  EXPECT_EQ(ends[2], Vec2(0.95f, 1.05f));
  EXPECT_EQ(ends[3], Vec2(1, 1));
  // 0.56 s of steps; each step publishes once more when its time passes (its end value) and
  // is dropped at the next update, which publishes nothing.
  EXPECT_NEAR(frames, 56 + 2 * 4, 1);
}
