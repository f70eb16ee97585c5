/*
 * Maps between world units and screen pixels through one matrix of scale and offset, and finds a
 * world's main camera by a depth-first walk. The matrix is built anew on each call from the
 * camera's position, its orthographic size and the screen size, so no cached mapping can go stale.
 */
#include "platform/gui/Camera.h"

#include "platform/os/PlatformInfo.h"
#include "platform/scene/World.h"

namespace platform {

Vec2 ScreenSize() {
  const auto& info = PlatformInfo::Get();
  return {static_cast<float>(info.screenWidth), static_cast<float>(info.screenHeight)};
}

// Only x decides: an override whose x is zero or less is ignored, y included.
Vec2 Camera::ScreenSize() const { return m_screenOverride.x > 0 ? m_screenOverride : platform::ScreenSize(); }

float Camera::PixelsPerUnit() const { return m_orthoSize > 0 ? ScreenSize().y / (2 * m_orthoSize) : 1; }

Affine2 Camera::WorldToScreenMatrix() const {
  float k = PixelsPerUnit();
  Vec2 cam = transform().Position().xy();
  Vec2 half = ScreenSize() / 2;
  // Puts the camera's position at the screen centre. At size 5.4 on a 540-pixel-high screen, k =
  // 540 / 10.8 = 50.
  return {k, 0, 0, k, half.x - cam.x * k, half.y - cam.y * k};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec2 w = WorldToScreenMatrix().Inverse().Apply(screen.xy());
  return {w.x, w.y, screen.z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToScreenMatrix().Apply(world.xy()); }

namespace {
// First active and enabled camera below obj in hierarchy order.
Camera* FirstCamera(const GameObject* obj) {
  if (!obj->ActiveInHierarchy()) return nullptr;
  for (auto& c : obj->Components())
    if (auto* cam = ComponentCast<Camera>(c.get()); cam && cam->IsActiveAndEnabled()) return cam;
  for (std::size_t i = 0; i < obj->ChildCount(); ++i)
    if (Camera* cam = FirstCamera(obj->Child(i))) return cam;
  return nullptr;
}
}  // namespace

Camera* Camera::Main(const World& world) {
  Camera* found = nullptr;
  world.ForEachRoot([&](GameObject* r) {
    if (!found) found = FirstCamera(r);
  });
  return found;
}

}  // namespace platform
