#include "tween/CEasings.h"

#include "tween/EasingCurves.h"

namespace Kibero::Tween {

float CEasings::GetEasing(float t, Easing easeType) {
  switch (easeType) {
    case Easing::InQuad:
      return Quadratic::In(t);
    case Easing::OutQuad:
      return Quadratic::Out(t);
    case Easing::InOutQuad:
      return Quadratic::InOut(t);
    case Easing::InCubic:
      return Cubic::In(t);
    case Easing::OutCubic:
      return Cubic::Out(t);
    case Easing::InOutCubic:
      return Cubic::InOut(t);
    case Easing::InQuart:
      return Quartic::In(t);
    case Easing::OutQuart:
      return Quartic::Out(t);
    case Easing::InOutQuart:
      return Quartic::InOut(t);
    case Easing::InExpo:
      return Exponential::In(t);
    case Easing::OutExpo:
      return Exponential::Out(t);
    case Easing::InOutExpo:
      return Exponential::InOut(t);
    case Easing::InCirc:
      return Circular::In(t);
    case Easing::OutCirc:
      return Circular::Out(t);
    case Easing::InOutCirc:
      return Circular::InOut(t);
    case Easing::InQuint:
      return Quintic::In(t);
    case Easing::OutQuint:
      return Quintic::Out(t);
    case Easing::InOutQuint:
      return Quintic::InOut(t);
    case Easing::InBounce:
      return Bounce::In(t);
    case Easing::OutBounce:
      return Bounce::Out(t);
    case Easing::InOutBounce:
      return Bounce::InOut(t);
    case Easing::InBack:
      return Back::In(t);
    case Easing::OutBack:
      return Back::Out(t);
    case Easing::InOutBack:
      return Back::InOut(t);
    default:
      return t;
  }
}

const char* EasingName(Easing e) {
  static constexpr const char* kNames[kEasingCount] = {
      "Linear",      "InQuad",    "OutQuad",    "InOutQuad", "InCubic",    "OutCubic",  "InOutCubic",
      "InQuart",     "OutQuart",  "InOutQuart", "InExpo",    "OutExpo",    "InOutExpo", "InCirc",
      "OutCirc",     "InOutCirc", "InQuint",    "OutQuint",  "InOutQuint", "InBounce",  "OutBounce",
      "InOutBounce", "InBack",    "OutBack",    "InOutBack"};
  int i = static_cast<int>(e);
  return i >= 0 && i < kEasingCount ? kNames[i] : kNames[0];
}

}  // namespace Kibero::Tween
