#pragma once
// Screen and world conversions for UI rectangles. cam is the camera of the rectangle's canvas:
// null for an overlay canvas, whose world space is screen pixels.
#include "platform/base/Math.h"

namespace platform {

class Camera;
class RectTransform;

namespace RectTransformUtility {

Vec2 WorldToScreenPoint(const Camera* cam, Vec3 world);
Vec3 ScreenToWorldPoint(const Camera* cam, Vec2 screen);
// The screen point in the rectangle's local space (relative to its pivot); false when the
// rectangle has no area on the screen.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vec2 screen, const Camera* cam, Vec2& local);
// The world point on the rectangle's plane under the screen point.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rt, Vec2 screen, const Camera* cam, Vec3& world);
bool RectangleContainsScreenPoint(const RectTransform& rt, Vec2 screen, const Camera* cam);
// Screen rectangle (bounding box of the four corners, pixels, y-up).
Rect ScreenRect(const RectTransform& rt, const Camera* cam);

}  // namespace RectTransformUtility
}  // namespace platform
