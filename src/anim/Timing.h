#pragma once
// Duration, delay, easing and repeat of an interpolation. Several interpolations may share one.
#include "tween/Easing.h"

namespace Kibero::Anim {

using Tween::Easing;

class Timing {
 public:
  Timing(float duration, float delay, Easing eas, int rep)
      : dur(duration), dly(delay), easing(eas), repeat(rep) {}
  Timing(float duration, Easing eas) : Timing(duration, 0.0f, eas, 0) {}
  Timing(float duration, float delay, Easing eas) : Timing(duration, delay, eas, 0) {}
  explicit Timing(float duration) : Timing(duration, 0.0f, Easing::Linear, 0) {}
  Timing(float duration, float delay) : Timing(duration, delay, Easing::Linear, 0) {}
  Timing(float duration, int rep) : Timing(duration, 0.0f, Easing::Linear, rep) {}
  Timing(const Timing& other) = default;
  Timing& operator=(const Timing& other) = default;

  float dur;
  float dly;
  Easing easing;
  int repeat;  // 0 plays once, N > 0 plays N + 1 times, negative repeats forever
};

}  // namespace Kibero::Anim
