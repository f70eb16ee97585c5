/*
 * Turns loose float input into vectors, colours, angles and random values, padding short lists
 * instead of rejecting them.
 */
#include "util/FloatExt.h"

#include <cmath>

#include "util/MathExtensions.h"
#include "util/Random.h"

namespace Kibero {

float FloatExt::GetNearestPointf(float candidate, const std::vector<float>& lists) {
  return MathExtensions::Nearest(candidate, lists);
}

platform::Vec2 FloatExt::ToVector2(const std::vector<float>& v) {
  return {v.empty() ? 0.0f : v[0], v.size() > 1 ? v[1] : 0.0f};
}

platform::Color FloatExt::ToColor(const std::vector<float>& f) {
  auto at = [&](std::size_t i, float def) { return i < f.size() ? f[i] : def; };
  return {at(0, 0), at(1, 0), at(2, 0), at(3, 1)};
}

float FloatExt::Round(float f, int digits) {
  double scale = std::pow(10.0, digits);
  // Scaling in double limits the error before narrowing to float; with digits 0, 2.5 gives 2 and
  // 3.5 gives 4.
  return static_cast<float>(std::nearbyint(static_cast<double>(f) * scale) / scale);  // default mode: to even
}

float FloatExt::WrapAngle(float angle) {
  angle = std::fmod(angle, 360.0f);
  // 270 becomes -90, while exactly 180 stays 180.
  if (angle > 180.0f) angle -= 360.0f;
  return angle;
}

float FloatExt::AngleBetween(float x, float y, float angleOffset) {
  float angle = std::atan2(y, x) * 57.29578f + angleOffset;
  if (angle < 0) angle += 360.0f;
  return std::fmod(angle, 360.0f);
}

float FloatExt::Random(float min, float max) {
  // Seeded on the first call and advanced by later ones; the qualifier is needed because Random
  // alone names the method here.
  static Kibero::Random shared;
  return shared.Range(min, max);
}

}  // namespace Kibero
