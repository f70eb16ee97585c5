/*
 * Converts points between the screen, the world and a rectangle's local space. The other point
 * queries on a rectangle build on ScreenPointToLocalPointInRectangle, which inverts the
 * local-to-screen matrix. Without a camera, world and screen coordinates are taken as the same.
 */
#include "platform/gui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/Camera.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiWalk.h"
#include "platform/scene/GameObject.h"

namespace platform::RectTransformUtility {

Vec2 WorldToScreenPoint(const Camera* cam, Vec3 world) {
  return cam ? cam->WorldToScreenPoint(world) : world.xy();
}

Vec3 ScreenToWorldPoint(const Camera* cam, Vec2 screen) {
  return cam ? cam->ScreenToWorldPoint({screen, 0}) : Vec3{screen, 0};
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vec2 screen, const Camera* cam,
                                        Vec2& local) {
  Affine2 m = rt.transform().WorldMatrix();
  if (cam) m = cam->WorldToScreenMatrix() * m;
  // A determinant near 0, as with a scale of 0 on one axis, allows no usable inverse; local is
  // then left as it was.
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
  local = m.Inverse().Apply(screen);
  return true;
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rt, Vec2 screen, const Camera* cam,
                                        Vec3& world) {
  Vec2 local;
  if (!ScreenPointToLocalPointInRectangle(rt, screen, cam, local)) return false;
  // The way back uses the world matrix alone, without the camera, and z is taken from the object
  // itself.
  Vec2 w = rt.transform().WorldMatrix().Apply(local);
  world = {w, rt.transform().Position().z};
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rt, Vec2 screen, const Camera* cam) {
  Vec2 local;
  return ScreenPointToLocalPointInRectangle(rt, screen, cam, local) && rt.GetRect().Contains(local);
}

Rect ScreenRect(const RectTransform& rt, const Camera* cam) {
  auto c = rt.GetWorldCorners();
  // Corners are converted one by one, so a turned rectangle yields a larger upright box.
  for (auto& p : c) p = WorldToScreenPoint(cam, {p, 0});
  return QuadBounds(c);
}

}  // namespace platform::RectTransformUtility
