/*
 * Builds a scale sequence of four steps, each starting where the one before ended, from 1,1 back
 * to 1,1.
 */
#include "anim/AnimUtils.h"

namespace Kibero::Anim {

std::unique_ptr<Vec2Sequence> AnimUtils::Pulse(float timeMultiplier) {
  using platform::Vec2;
  struct StepDef {
    Vec2 from, to;
    float duration;
  };
  static const StepDef kSteps[] = {
      {{1, 1}, {0.9f, 1.1f}, 0.09f},
      {{0.9f, 1.1f}, {1.05f, 0.95f}, 0.08f},
      {{1.05f, 0.95f}, {0.95f, 1.05f}, 0.06f},
      {{0.95f, 1.05f}, {1, 1}, 0.05f},
  };
  std::vector<Vec2Sequence::Step> steps;
  // The multiplier stretches every step alike: the durations sum to 0.28, so 2 gives 0.56.
  for (const auto& s : kSteps)
    steps.push_back(std::make_shared<InterpolationVec2>(std::make_shared<Timing>(s.duration * timeMultiplier),
                                                        s.from, s.to));
  return std::make_unique<Vec2Sequence>(std::move(steps));
}

}  // namespace Kibero::Anim
