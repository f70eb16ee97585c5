/*
 * Moves, scales and turns a transform in place and returns the same reference, so calls can be
 * chained. The setters for one axis read the other axis from the transform and go through the x, y
 * setter, which in turn reads z, so a 2D change leaves the depth alone. Only the Vec3 setter and
 * the copy from another transform replace z.
 */
#pragma once
// Transform helpers; positions are world positions unless "local". Setters return the transform.
#include "platform/base/Math.h"
#include "platform/scene/Transform.h"
#include "util/FloatExt.h"

namespace Kibero {

class TransformExt {
 public:
  using Transform = platform::Transform;

  static Transform& SetPos(Transform& t, platform::Vec3 pos) {
    t.SetPosition(pos);
    return t;
  }
  static Transform& SetPos(Transform& t, platform::Vec2 pos) { return SetPos(t, pos.x, pos.y); }
  static Transform& SetPos(Transform& t, float x, float y) {
    return SetPos(t, platform::Vec3{x, y, t.Position().z});
  }
  // The z of other is taken over too, unlike in the 2D overloads.
  static Transform& SetPos(Transform& t, const Transform& other) { return SetPos(t, other.Position()); }
  static Transform& SetLocalPos(Transform& t, platform::Vec2 pos) { return SetLocalPos(t, pos.x, pos.y); }
  static Transform& SetLocalPos(Transform& t, float x, float y) {
    t.SetLocalPosition({x, y, t.LocalPosition().z});
    return t;
  }
  static float X(const Transform& t) { return t.Position().x; }
  static float Y(const Transform& t) { return t.Position().y; }
  static Transform& SetX(Transform& t, float x) { return SetPos(t, x, Y(t)); }
  static Transform& SetY(Transform& t, float y) { return SetPos(t, X(t), y); }
  static Transform& AddX(Transform& t, float dx) { return SetX(t, X(t) + dx); }
  static Transform& AddY(Transform& t, float dy) { return SetY(t, Y(t) + dy); }
  // Local scale (s, s) or (x, y); the z scale is kept.
  static Transform& Scale(Transform& t, float scale) { return Scale(t, platform::Vec2{scale, scale}); }
  static Transform& Scale(Transform& t, platform::Vec2 scale) {
    t.SetLocalScale({scale.x, scale.y, t.LocalScale().z});
    return t;
  }
  // Local angle modulo 360, minus 360 when above 180.
  static float Rotation(const Transform& t) { return FloatExt::WrapAngle(t.LocalRotation()); }
  static Transform& SetRotation(Transform& t, float r) {
    t.SetLocalRotation(r);
    return t;
  }
  // The current angle is wrapped before delta is added, but the sum is not: 170 plus 20 is set as
  // 190, which Rotation then reports as -170.
  static Transform& AddRotation(Transform& t, float delta) { return SetRotation(t, Rotation(t) + delta); }
};

}  // namespace Kibero
