/*
 * Builds a new vector with one component replaced or shifted, or a 2D one without z. The caller
 * must use the result, as the vector passed in stays unchanged.
 */
#pragma once
// 3D vector helpers.
#include "platform/base/Math.h"

namespace Kibero {

class Vector3Ext {
 public:
  using Vec3 = platform::Vec3;
  static platform::Vec2 ToVector2(Vec3 v) { return {v.x, v.y}; }
  static Vec3 SetX(Vec3 v, float x) { return {x, v.y, v.z}; }
  static Vec3 SetY(Vec3 v, float y) { return {v.x, y, v.z}; }
  static Vec3 SetZ(Vec3 v, float z) { return {v.x, v.y, z}; }
  static Vec3 AddX(Vec3 v, float x) { return {v.x + x, v.y, v.z}; }
  static Vec3 AddY(Vec3 v, float y) { return {v.x, v.y + y, v.z}; }
  static Vec3 AddZ(Vec3 v, float z) { return {v.x, v.y, v.z + z}; }
};

}  // namespace Kibero
