#pragma once
// Maps linear progress through the curve an Easing names.
#include "tween/Easing.h"

namespace Kibero::Tween {

class CEasings {
 public:
  // Linear and values outside 1..24 return t unchanged; t is not clamped.
  static float GetEasing(float t, Easing easeType);
};

}  // namespace Kibero::Tween
