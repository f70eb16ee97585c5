#pragma once
// An orthographic camera looking down the viewing axis at its position. Orthographic size is
// half the visible height in world units. Screen points are pixels, y-up, origin lower-left.
#include "platform/base/Math.h"
#include "platform/gui/UiComponent.h"

namespace platform {

class World;

class Camera : public UiComponent {
 public:
  Camera() : UiComponent(Kind::Camera) {}
  float OrthographicSize() const { return m_orthoSize; }
  void SetOrthographicSize(float s) { m_orthoSize = s; }
  Color BackgroundColor() const { return m_background; }
  void SetBackgroundColor(Color c) { m_background = c; }

  // Screen size in pixels (the live screen unless set; tests may set one).
  Vec2 ScreenSize() const;
  void SetScreenSizeOverride(Vec2 size) { m_screenOverride = size; }

  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec2 WorldToScreenPoint(Vec3 world) const;
  // World units to screen pixels.
  Affine2 WorldToScreenMatrix() const;
  float PixelsPerUnit() const;

  // The first active, enabled camera of the world; null when there is none.
  static Camera* Main(const World& world);

 private:
  float m_orthoSize = 5.4f;
  Color m_background{0.96f, 0.94f, 0.9f, 1};
  Vec2 m_screenOverride{};
};

// Screen size in pixels of the live screen.
Vec2 ScreenSize();

}  // namespace platform
