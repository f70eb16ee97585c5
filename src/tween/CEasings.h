#pragma once
// Maps linear progress through the curve an Easing names.
#include "tween/Easing.h"

namespace Kibero::Tween {

class CEasings {
 public:
  using Curve = float (*)(float);
  // Linear and values outside 1..24 return t unchanged; t is not clamped.
  static float GetEasing(float t, Easing easeType) { return CurveOf(easeType)(t); }
  // The function GetEasing applies for easeType: look it up once, call it every step.
  static Curve CurveOf(Easing easeType);
};

}  // namespace Kibero::Tween
