/*
 * Converts an integer vector to floats or returns a changed copy; arguments are taken by value, so
 * the caller's vector stays as it was.
 */
#pragma once
// Integer 2D vector helpers.
#include "platform/base/Math.h"
#include "util/Vector2Int.h"

namespace Kibero {

class Vector2IntExt {
 public:
  static platform::Vec2 ToVector2(Vector2Int v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }
  static Vector2Int SetX(Vector2Int v, int x) { return {x, v.y}; }
  static Vector2Int SetY(Vector2Int v, int y) { return {v.x, y}; }
  static Vector2Int AddX(Vector2Int v, int x) { return {v.x + x, v.y}; }
  static Vector2Int AddY(Vector2Int v, int y) { return {v.x, v.y + y}; }
  // Swaps the components without changing signs: (1, 2) gives (2, 1).
  static Vector2Int Flip(Vector2Int v) { return {v.y, v.x}; }
};

}  // namespace Kibero
