/*
 * Turns an Easing value into a curve function or a display name by reading two tables by position.
 * Both tables must keep the order of the Easing enumerators: value 4, for example, gives Cubic::In
 * in one and "InCubic" in the other. A new easing needs an entry at the same index in each.
 */
#include "tween/CEasings.h"

#include "tween/EasingCurves.h"

namespace Kibero::Tween {

namespace {
float Identity(float t) { return t; }

// Indexed by the Easing value.
constexpr CEasings::Curve kCurves[kEasingCount] = {
    Identity,        Quadratic::In,    Quadratic::Out,     Quadratic::InOut, Cubic::In,
    Cubic::Out,      Cubic::InOut,     Quartic::In,        Quartic::Out,     Quartic::InOut,
    Exponential::In, Exponential::Out, Exponential::InOut, Circular::In,     Circular::Out,
    Circular::InOut, Quintic::In,      Quintic::Out,       Quintic::InOut,   Bounce::In,
    Bounce::Out,     Bounce::InOut,    Back::In,           Back::Out,        Back::InOut};
}  // namespace

CEasings::Curve CEasings::CurveOf(Easing easeType) {
  const int i = static_cast<int>(easeType);
  // The range test comes before the read because a cast integer can lie outside the table; such a
  // value falls back to Identity.
  return i >= 0 && i < kEasingCount ? kCurves[i] : Identity;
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
