/*
 * Converts points between screen, world and local space, and places, resizes, rotates and tests UI
 * rectangles. The size setters read the current size, work out a new one and hand it to the Vec2
 * form of SetSize, which applies it through the edge offsets. The hit and visibility tests build
 * on the same coordinate conversions, so they agree on what a null camera means. No state is kept
 * between calls; what changes is the rectangle passed in.
 */
#include "util/RectTransformExtensions.h"

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "util/FloatExt.h"
#include "util/RectExt.h"

namespace Kibero {

using platform::Vec2;
using platform::Vec3;

Vec2 RectTransformExtensions::WorldToScreen(Vec3 world, const Camera* cam) {
  return cam ? cam->WorldToScreenPoint(world) : world.xy();
}

Vec2 RectTransformExtensions::ScreenSize(const Camera* cam) {
  return cam ? cam->ScreenSize() : platform::ScreenSize();
}

Vec3 RectTransformExtensions::ScreenToWorldPos(const RectTransform* rectTransform, Vec2 screenPos,
                                               const Camera* cam) {
  float z = rectTransform->transform().Position().z;
  // Without a camera x and y pass through unchanged, and the rectangle's own z keeps the point on
  // its plane.
  if (!cam) return {screenPos.x, screenPos.y, z};
  return cam->ScreenToWorldPoint({screenPos.x, screenPos.y, z});
}

Vec3 RectTransformExtensions::ScreenToLocalPos(const RectTransform* rectTransform, Vec2 screenPos,
                                               const Camera* cam) {
  Vec3 world = ScreenToWorldPos(rectTransform, screenPos, cam);
  Vec2 local = rectTransform->transform().InverseTransformPoint(world.xy());
  return {local.x, local.y, 0};
}

// SetDefaultScale also sets the local z scale to 0. Size, anchors and pivot stay as they are.
void RectTransformExtensions::Normalize(RectTransform* rt) {
  rt->SetAnchoredPosition({0, 0});
  SetDefaultScale(rt);
  rt->SetRotation(0);
}

void RectTransformExtensions::Stretch(RectTransform* rt) { rt->Stretch(); }

RectTransformExtensions::RectTransform* RectTransformExtensions::SetPos(RectTransform* rt,
                                                                        const std::vector<float>& pos) {
  return SetPos(rt, FloatExt::ToVector2(pos));
}

RectTransformExtensions::RectTransform* RectTransformExtensions::SetScale(RectTransform* rt,
                                                                          const std::vector<float>& scale) {
  return SetScale(rt, FloatExt::ToVector2(scale));
}

// Unrounded by default, so the resizing methods here compute from the exact size.
Vec2 RectTransformExtensions::Size(const RectTransform* trans, bool shouldRound) {
  Vec2 s = trans->Size();
  if (shouldRound) s = {FloatExt::Round(s.x, 2), FloatExt::Round(s.y, 2)};
  return s;
}

void RectTransformExtensions::SetSize(RectTransform* trans, Vec2 newSize) {
  Vec2 d = newSize - trans->Size();
  Vec2 pivot = trans->Pivot();
  // The change is split between the two edges by the pivot, which keeps the pivot in place. Going
  // from 100 to 140 wide with pivot x 0.25, d.x is 40: the left offset drops by 10 and the right
  // one rises by 30.
  trans->SetOffsetMin(trans->OffsetMin() - d * pivot);
  trans->SetOffsetMax(trans->OffsetMax() + d * (Vec2{1, 1} - pivot));
}

void RectTransformExtensions::SetSize(RectTransform* rt, const platform::Rect& rect, bool ignorePos) {
  if (!ignorePos) rt->SetAnchoredPosition({rect.x, rect.y});
  SetSize(rt, rect.Size());
}

void RectTransformExtensions::SetOneOfSize(RectTransform* rt, int idx, float value) {
  Vec2 s = Size(rt);
  if (idx == 0)
    s.x = value;
  else if (idx == 1)
    s.y = value;
  else {
    platform::Log::Errorf("SetOneOfSize: index {} is not 0 (width) or 1 (height)", idx);
    // Returns before SetSize so that a bad index leaves the rectangle untouched.
    return;
  }
  SetSize(rt, s);
}

void RectTransformExtensions::SetMaxSize(RectTransform* trans, float maxSize) {
  Vec2 s = Size(trans);
  float larger = std::max(s.x, s.y);
  // One factor for both sides keeps the proportions: 200 by 100 with maxSize 50 is scaled by 0.25
  // to 50 by 25. The check for larger > 0 prevents a division by zero.
  if (larger > maxSize && larger > 0) SetSize(trans, s * (maxSize / larger));
}

void RectTransformExtensions::SetMinSize(RectTransform* trans, float minSize) {
  Vec2 s = Size(trans);
  float larger = std::max(s.x, s.y);
  // 20 by 10 with minSize 40 doubles to 40 by 20. A rectangle of size zero has no proportions to
  // scale and is left alone.
  if (minSize > larger && larger > 0) SetSize(trans, s * (minSize / larger));
}

// Anchors, pivot and rotation are not copied, so the same anchored position can put the two
// rectangles in different places if their anchors differ.
void RectTransformExtensions::Copy(RectTransform* rectTransform, const RectTransform* other) {
  SetSize(rectTransform, other);
  rectTransform->SetLocalScale(other->LocalScale());
  rectTransform->SetAnchoredPosition(other->AnchoredPosition());
}

float RectTransformExtensions::Rotation(const RectTransform* rt) {
  return FloatExt::WrapAngle(rt->transform().LocalRotation());
}

RectTransformExtensions::RectTransform* RectTransformExtensions::SetRotation(RectTransform* rt, float angle) {
  rt->SetRotation(angle);
  return rt;
}

RectTransformExtensions::RectTransform* RectTransformExtensions::SetRotation(RectTransform* rt,
                                                                             Vec3 eulerAngles) {
  // Only z is used, and it is set on the transform, unlike the float overload, which goes through
  // the rectangle.
  rt->transform().SetRotation(eulerAngles.z);
  return rt;
}

RectTransformExtensions::RectTransform* RectTransformExtensions::SetRotation(RectTransform* rt,
                                                                             const std::vector<float>& vals) {
  // An empty list keeps the current rotation; values after the first are ignored.
  return vals.empty() ? rt : SetRotation(rt, vals[0]);
}

RectTransformExtensions::RectTransform* RectTransformExtensions::RandomizeRotation(RectTransform* rt,
                                                                                   float min, float max) {
  return SetRotation(rt, FloatExt::Random(min, max));
}

platform::Rect RectTransformExtensions::RectWorldPos(const RectTransform* rt) {
  Vec2 lowerLeft = rt->GetWorldCorners()[0];
  Vec2 scale = rt->transform().LossyScale();
  // A 100 by 50 rectangle under a world scale of 2 gives a 200 by 100 box.
  return {lowerLeft.x, lowerLeft.y, rt->Width() * scale.x, rt->Height() * scale.y};
}

bool RectTransformExtensions::Intersects(const RectTransform* rt1, const RectTransform* rt2) {
  return RectExt::Intersects(RectWorldPos(rt1), RectWorldPos(rt2));
}

// The point is moved into local space instead of the rectangle into screen space, so the test
// compares it with the plain local rectangle.
bool RectTransformExtensions::IsPointInRect(const RectTransform* rt, Vec2 screenPos, const Camera* cam) {
  Vec3 local = ScreenToLocalPos(rt, screenPos, cam);
  return rt->GetRect().Contains(local.xy());
}

// Measured between the world positions, not the nearest edges; z plays no part.
float RectTransformExtensions::Distance(const RectTransform* rt, const RectTransform* other) {
  return Vec2::Distance(rt->transform().Position().xy(), other->transform().Position().xy());
}

int RectTransformExtensions::CountCornersVisibleFrom(const RectTransform* rectTransform,
                                                     const Camera* camera) {
  Vec2 screen = ScreenSize(camera);
  float z = rectTransform->transform().Position().z;
  int visible = 0;
  for (Vec2 corner : rectTransform->GetWorldCorners()) {
    Vec2 p = WorldToScreen({corner.x, corner.y, z}, camera);
    // The low edges count as inside and the high edges as outside: on a screen 1920 wide, x 0 is
    // visible and x 1920 is not.
    if (p.x >= 0 && p.x < screen.x && p.y >= 0 && p.y < screen.y) ++visible;
  }
  return visible;
}

}  // namespace Kibero
