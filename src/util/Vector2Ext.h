#pragma once
// 2D vector helpers (the pure ones; conversions through a camera live with the UI rectangles).
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "util/FloatExt.h"
#include "util/MathExtensions.h"
#include "util/Vector2Int.h"

namespace platform {
class Camera;
class RectTransform;
}  // namespace platform

namespace Kibero {

class Vector2Ext {
 public:
  using Vec2 = platform::Vec2;

  // Each component truncated toward zero.
  static Vector2Int ToVector2Int(Vec2 v) {
    return {static_cast<std::int32_t>(v.x), static_cast<std::int32_t>(v.y)};
  }
  static platform::Vec3 ToVector3(Vec2 v) { return {v.x, v.y, 0}; }
  static Vec2 Create(float f) { return {f, f}; }
  static Vec2 LerpWithOffset(Vec2 v, Vec2 other, float t, Vec2 offset) {
    return v + (other - v) * std::clamp(t, 0.0f, 1.0f) + offset;
  }
  static bool IsZero(Vec2 v) { return IsEqual(v, Vec2{}); }
  static bool IsEqual(Vec2 lhs, Vec2 rhs) {
    return MathExtensions::Approximately(lhs.x, rhs.x) && MathExtensions::Approximately(lhs.y, rhs.y);
  }
  static std::array<float, 2> ToFloats(Vec2 v) { return {v.x, v.y}; }
  static std::vector<float> ToListFloat(Vec2 v) { return {v.x, v.y}; }
  static Vec2 ClampVec2(Vec2 v, Vec2 min, Vec2 max) {
    return {MathExtensions::Clamp(v.x, min.x, max.x), MathExtensions::Clamp(v.y, min.y, max.y)};
  }
  // Scaled down so that the larger component is maxSize, when it exceeds maxSize.
  static Vec2 AspectRatio(Vec2 v, float maxSize) {
    float larger = Max(v);
    return larger > maxSize ? v * (maxSize / larger) : v;
  }
  static float Max(Vec2 v) { return std::max(v.x, v.y); }
  static Vec2 Mul(Vec2 v, Vec2 other) { return {v.x * other.x, v.y * other.y}; }
  static Vec2 Mul(Vec2 v, float value) { return v * value; }
  static Vec2 Add(Vec2 v, Vec2 other) { return v + other; }
  static Vec2 AddX(Vec2 v, float x) { return {v.x + x, v.y}; }
  static Vec2 AddY(Vec2 v, float y) { return {v.x, v.y + y}; }
  static Vec2 SetX(Vec2 v, float x) { return {x, v.y}; }
  static Vec2 SetY(Vec2 v, float y) { return {v.x, y}; }
  // (x * r1, y * r2) with r1, r2 uniform in [-range, range].
  static Vec2 Randomize(Vec2 v, float range) {
    return {v.x * FloatExt::Random(range), v.y * FloatExt::Random(range)};
  }
  // The screen point in the local coordinates of the UI rectangle parent (null camera: overlay).
  static Vec2 ScreenToLocalPos(Vec2 screenPos, const platform::RectTransform* parent,
                               const platform::Camera* camera);
  // The world point projected to the screen with camera, then ScreenToLocalPos.
  static Vec2 WorldToLocalPos(platform::Vec3 worldPos, const platform::RectTransform* parent,
                              const platform::Camera* camera);
};

}  // namespace Kibero
