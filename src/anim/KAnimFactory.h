#pragma once
// Ready-made interpolation sequences: pulses and shakes, already started.
#include <memory>
#include <optional>
#include <vector>

#include "anim/InterpolationSequence.h"
#include "anim/Interpolations.h"

namespace Kibero::Anim {

using Vec2Sequence = InterpolationSequence<InterpolationVec2, platform::Vec2>;
using FloatSequence = InterpolationSequence<InterpolationFloat, float>;

class KAnimFactory {
 public:
  class PulseOptions {
   public:
    platform::Vec2 InitScale{1, 1};
    float ScaleDelta = 0.1f;
    float TimeMultiplier = 1;
    int Count = 1;
    Tween::Easing Easing = Tween::Easing::Linear;
  };

  // Per repetition: up by ScaleDelta in 0.09 s, back in 0.05 s (times TimeMultiplier).
  static std::unique_ptr<Vec2Sequence> Pulse(std::optional<PulseOptions> options = std::nullopt);
  // Per repetition: 0 -> rotation, -rotation -> rotation, rotation -> 0, sharing one timing.
  static std::unique_ptr<FloatSequence> ShakeRotate(float duration = 0.1f, float rotation = 5, int count = 1,
                                                    Tween::Easing easing = Tween::Easing::Linear);
  // Through initPos + the accumulated offsets, then back to initPos.
  static std::unique_ptr<Vec2Sequence> ShakeMove(platform::Vec2 initPos, float duration,
                                                 const std::vector<platform::Vec2>& offsets);
};

}  // namespace Kibero::Anim
