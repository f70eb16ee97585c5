/*
 * Computes eased progress from linear progress with stateless functions. The cubic, quartic,
 * quintic, circular and back InOut curves double k to h and split at h = 1: below it they use a
 * half-height In curve, above it an Out curve in j = h - 2, which runs from -1 to 0.
 */
#include "tween/EasingCurves.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kibero::Tween {

namespace {
constexpr float kPi = 3.1415927f;
// Angular frequency for a period of 0.4; the 0.1 offsets in the elastic curves are a quarter of
// that period.
constexpr float kElasticW = 2.0f * kPi / 0.4f;
float Pow2(float x) { return std::exp2(x); }
}  // namespace

bool Approximately(float a, float b) {
  // The tolerance scales with the larger operand, about 0.000001 near 1. The tiny floor is needed
  // because the comparison is strict: without it, 0 and 0 would not count as equal.
  const float tol = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                             std::numeric_limits<float>::denorm_min() * 8.0f);
  return std::fabs(a - b) < tol;
}

float Quadratic::In(float k) { return k * k; }
float Quadratic::Out(float k) { return k * (2.0f - k); }
float Quadratic::InOut(float k) {
  float h = k * 2.0f;
  if (h < 1.0f) return 0.5f * h * h;
  // Both halves meet at 0.5 when h is 1; k = 0.75 gives h = 1.5 and a result of 0.875.
  return -0.5f * ((h - 1.0f) * (h - 3.0f) - 1.0f);
}

float Cubic::In(float k) { return k * k * k; }
float Cubic::Out(float k) {
  float j = k - 1.0f;
  return j * j * j + 1.0f;
}
float Cubic::InOut(float k) {
  float h = k * 2.0f;
  if (h < 1.0f) return 0.5f * h * h * h;
  float j = h - 2.0f;
  return 0.5f * (j * j * j + 2.0f);
}

float Quartic::In(float k) { return k * k * k * k; }
float Quartic::Out(float k) {
  float j = k - 1.0f;
  // An even power is positive for negative j, so it is subtracted, whereas the odd powers in Cubic
  // and Quintic are added.
  return 1.0f - j * j * j * j;
}
float Quartic::InOut(float k) {
  float h = k * 2.0f;
  if (h < 1.0f) return 0.5f * h * h * h * h;
  float j = h - 2.0f;
  return -0.5f * (j * j * j * j - 2.0f);
}

float Quintic::In(float k) { return k * k * k * k * k; }
float Quintic::Out(float k) {
  float j = k - 1.0f;
  return j * j * j * j * j + 1.0f;
}
float Quintic::InOut(float k) {
  float h = k * 2.0f;
  if (h < 1.0f) return 0.5f * h * h * h * h * h;
  float j = h - 2.0f;
  return 0.5f * (j * j * j * j * j + 2.0f);
}

float Sinusoidal::In(float k) { return 1.0f - std::cos(k * kPi / 2.0f); }
float Sinusoidal::Out(float k) { return std::sin(k * kPi / 2.0f); }
float Sinusoidal::InOut(float k) { return 0.5f * (1.0f - std::cos(kPi * k)); }

// The power alone gives 1/1024 at k = 0, not 0, so the end test supplies the exact value; Out
// needs the same at k = 1.
float Exponential::In(float k) { return Approximately(k, 0.0f) ? 0.0f : Pow2(10.0f * (k - 1.0f)); }
float Exponential::Out(float k) { return Approximately(k, 1.0f) ? 1.0f : 1.0f - Pow2(-10.0f * k); }
float Exponential::InOut(float k) {
  if (Approximately(k, 0.0f)) return 0.0f;
  if (Approximately(k, 1.0f)) return 1.0f;
  float h = k * 2.0f;
  if (h < 1.0f) return 0.5f * Pow2(10.0f * (h - 1.0f));
  return 0.5f * (2.0f - Pow2(-10.0f * (h - 1.0f)));
}

// Needs k within -1 to 1: beyond that the root's argument is negative and the result is NaN.
float Circular::In(float k) { return 1.0f - std::sqrt(1.0f - k * k); }
float Circular::Out(float k) {
  float j = k - 1.0f;
  return std::sqrt(1.0f - j * j);
}
float Circular::InOut(float k) {
  float h = k * 2.0f;
  if (h < 1.0f) return -0.5f * (std::sqrt(1.0f - h * h) - 1.0f);
  float j = h - 2.0f;
  return 0.5f * (std::sqrt(1.0f - j * j) + 1.0f);
}

float Elastic::In(float k) {
  if (Approximately(k, 0.0f)) return 0.0f;
  if (Approximately(k, 1.0f)) return 1.0f;
  return -Pow2(10.0f * (k - 1.0f)) * std::sin((k - 1.1f) * kElasticW);
}
float Elastic::Out(float k) {
  if (Approximately(k, 0.0f)) return 0.0f;
  if (Approximately(k, 1.0f)) return 1.0f;
  return Pow2(-10.0f * k) * std::sin((k - 0.1f) * kElasticW) + 1.0f;
}
float Elastic::InOut(float k) {
  float h = k * 2.0f;
  float j = h - 1.0f;
  if (h < 1.0f) return -0.5f * Pow2(10.0f * j) * std::sin((j - 0.1f) * kElasticW);
  return 0.5f * Pow2(-10.0f * j) * std::sin((j - 0.1f) * kElasticW) + 1.0f;
}

// Goes below 0 while k is under s / (s + 1), about 0.63: k = 0.5 gives about -0.088. Out mirrors
// this by rising above 1.
float Back::In(float k) { return k * k * ((s + 1.0f) * k - s); }
float Back::Out(float k) {
  float j = k - 1.0f;
  return j * j * ((s + 1.0f) * j + s) + 1.0f;
}
float Back::InOut(float k) {
  float h = k * 2.0f;
  if (h < 1.0f) return 0.5f * (h * h * ((s2 + 1.0f) * h - s2));
  float j = h - 2.0f;
  return 0.5f * (j * j * ((s2 + 1.0f) * j + s2) + 2.0f);
}

// Four parabolas of equal steepness, 7.5625 being 2.75 squared. Neighbours meet at height 1, and
// the added constants 0.75, 0.9375 and 0.984375 are the low points of the later three.
float Bounce::Out(float k) {
  if (k < 1.0f / 2.75f) return 7.5625f * k * k;
  if (k < 2.0f / 2.75f) {
    float j = k - 1.5f / 2.75f;
    return 7.5625f * j * j + 0.75f;
  }
  if (k < 2.5f / 2.75f) {
    float j = k - 2.25f / 2.75f;
    return 7.5625f * j * j + 0.9375f;
  }
  float j = k - 2.625f / 2.75f;
  return 7.5625f * j * j + 0.984375f;
}
// Out mirrored in both time and value; InOut joins a half-size In to a half-size Out at k = 0.5.
float Bounce::In(float k) { return 1.0f - Out(1.0f - k); }
float Bounce::InOut(float k) {
  if (k < 0.5f) return 0.5f * (1.0f - Out(1.0f - 2.0f * k));
  return 0.5f * Out(2.0f * k - 1.0f) + 0.5f;
}

}  // namespace Kibero::Tween
