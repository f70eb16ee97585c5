/*
 * Builds pulse and shake sequences as plain lists of from-to steps. Each builder lays out its
 * steps so that the last one ends on the resting value, then moves the list into a new sequence
 * owned by the caller.
 */
#include "anim/KAnimFactory.h"

namespace Kibero::Anim {

std::unique_ptr<Vec2Sequence> KAnimFactory::Pulse(std::optional<PulseOptions> options) {
  const PulseOptions o = options.value_or(PulseOptions{});
  const platform::Vec2 up = o.InitScale + platform::Vec2(o.ScaleDelta, o.ScaleDelta);
  std::vector<Vec2Sequence::Step> steps;
  // A Count of 0 or less adds no steps and yields an empty sequence.
  for (int i = 0; i < o.Count; ++i) {
    steps.push_back(std::make_shared<InterpolationVec2>(
        std::make_shared<Timing>(0.09f * o.TimeMultiplier, o.Easing), o.InitScale, up));
    steps.push_back(std::make_shared<InterpolationVec2>(
        std::make_shared<Timing>(0.05f * o.TimeMultiplier, o.Easing), up, o.InitScale));
  }
  return std::make_unique<Vec2Sequence>(std::move(steps));
}

std::unique_ptr<FloatSequence> KAnimFactory::ShakeRotate(float duration, float rotation, int count,
                                                         Tween::Easing easing) {
  // Each step refers to this one Timing, so duration is the length of a step, not of the shake:
  // 0.1 with count 1 makes three steps of 0.1 s.
  auto timing = std::make_shared<Timing>(duration, easing);
  std::vector<FloatSequence::Step> steps;
  for (int i = 0; i < count; ++i) {
    steps.push_back(std::make_shared<InterpolationFloat>(timing, 0.0f, rotation));
    // Starts at -rotation although the previous step ended at +rotation, so the value jumps there
    // instead of sweeping.
    steps.push_back(std::make_shared<InterpolationFloat>(timing, -rotation, rotation));
    steps.push_back(std::make_shared<InterpolationFloat>(timing, rotation, 0.0f));
  }
  return std::make_unique<FloatSequence>(std::move(steps));
}

std::unique_ptr<Vec2Sequence> KAnimFactory::ShakeMove(platform::Vec2 initPos, float duration,
                                                      const std::vector<platform::Vec2>& offsets) {
  auto timing = std::make_shared<Timing>(duration, Tween::Easing::Linear);
  std::vector<Vec2Sequence::Step> steps;
  platform::Vec2 cur = initPos;
  for (platform::Vec2 offset : offsets) {
    // Offsets add up: from (10, 0), offsets (3, 0) and (-6, 0) go to 13, then 7, and the closing
    // step returns to 10.
    steps.push_back(std::make_shared<InterpolationVec2>(timing, cur, cur + offset));
    cur = cur + offset;
  }
  steps.push_back(std::make_shared<InterpolationVec2>(timing, cur, initPos));
  return std::make_unique<Vec2Sequence>(std::move(steps));
}

}  // namespace Kibero::Anim
