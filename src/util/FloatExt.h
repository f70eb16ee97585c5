#pragma once
// Float helpers.
#include <vector>

#include "platform/base/Math.h"

namespace Kibero {

class FloatExt {
 public:
  // The nearest element (the earliest on ties); candidate itself for an empty list.
  static float GetNearestPointf(float candidate, const std::vector<float>& lists);
  static platform::Vec2 ToVector2(float v) { return {v, v}; }
  // (element 0, element 1); a one-element list gives (element 0, 0), an empty one (0, 0).
  static platform::Vec2 ToVector2(const std::vector<float>& v);
  // (f[0], f[1], f[2], f[3]); missing components are 1 for alpha, 0 otherwise.
  static platform::Color ToColor(const std::vector<float>& f);
  // Rounded to digits decimals, halves to even.
  static float Round(float f, int digits);
  // Modulo 360 (sign of the dividend), minus 360 when above 180.
  static float WrapAngle(float angle);
  // atan2(y, x) in degrees plus angleOffset, in [0, 360).
  static float AngleBetween(float x, float y, float angleOffset = 0);
  static float Multiply(float v, float m) { return v * m; }
  static float Half(float v) { return v * 0.5f; }
  // Uniform in [min, max], both included.
  static float Random(float min, float max);
  static float Random(float v) { return Random(-v, v); }
};

}  // namespace Kibero
