#pragma once
// UI-rectangle helpers. "Position" is the anchored position; "size" is the rectangle's current
// width and height. A null camera means screen points are world points (an overlay canvas).
#include <array>
#include <vector>

#include "platform/base/Math.h"
#include "platform/gui/Camera.h"
#include "platform/gui/RectTransform.h"

namespace Kibero {

class RectTransformExtensions {
 public:
  using RectTransform = platform::RectTransform;
  using Vec2 = platform::Vec2;
  using Vec3 = platform::Vec3;
  using Camera = platform::Camera;

  // The world point on the rectangle's plane under the screen point.
  static Vec3 ScreenToWorldPos(const RectTransform* rectTransform, Vec2 screenPos, const Camera* cam);
  // The screen point in the rectangle's local coordinates (relative to its pivot), z 0.
  static Vec3 ScreenToLocalPos(const RectTransform* rectTransform, Vec2 screenPos, const Camera* cam);
  // World point to screen point through cam (identity without one).
  static Vec2 WorldToScreen(Vec3 world, const Camera* cam);
  // The live screen size, or the camera's.
  static Vec2 ScreenSize(const Camera* cam);

  static void SetLeft(RectTransform* rt, float v) { rt->SetOffsetMin({v, rt->OffsetMin().y}); }
  static void SetBottom(RectTransform* rt, float v) { rt->SetOffsetMin({rt->OffsetMin().x, v}); }
  static void SetRight(RectTransform* rt, float v) { rt->SetOffsetMax({-v, rt->OffsetMax().y}); }
  static void SetTop(RectTransform* rt, float v) { rt->SetOffsetMax({rt->OffsetMax().x, -v}); }
  // Position (0, 0), scale (1, 1), rotation 0.
  static void Normalize(RectTransform* rt);
  // Anchors (0, 0)-(1, 1), pivot (0.5, 0.5), all edge offsets 0.
  static void Stretch(RectTransform* rt);

  static Vec2 Pos(const RectTransform* rt) { return rt->AnchoredPosition(); }
  static RectTransform* SetPos(RectTransform* rt, Vec2 pos) {
    rt->SetAnchoredPosition(pos);
    return rt;
  }
  static RectTransform* SetPos(RectTransform* rt, const std::vector<float>& pos);
  static RectTransform* AddPos(RectTransform* rt, Vec2 delta) { return SetPos(rt, Pos(rt) + delta); }
  static RectTransform* AddPosX(RectTransform* rt, float dx) { return AddPos(rt, Vec2{dx, 0}); }
  static RectTransform* AddPosY(RectTransform* rt, float dy) { return AddPos(rt, Vec2{0, dy}); }
  static float X(const RectTransform* rt) { return Pos(rt).x; }
  static float Y(const RectTransform* rt) { return Pos(rt).y; }
  static RectTransform* SetX(RectTransform* rt, float x) { return SetPos(rt, Vec2{x, Y(rt)}); }
  static RectTransform* SetY(RectTransform* rt, float y) { return SetPos(rt, Vec2{X(rt), y}); }

  // Sets the local x and y scale; the local z scale is set to 0.
  static RectTransform* SetScale(RectTransform* rt, Vec2 scale) {
    rt->SetLocalScale({scale.x, scale.y, 0});
    return rt;
  }
  static RectTransform* SetScale(RectTransform* rt, float scale) { return SetScale(rt, Vec2{scale, scale}); }
  static RectTransform* SetScale(RectTransform* rt, const std::vector<float>& scale);
  static RectTransform* SetScaleX(RectTransform* rt, float x) { return SetScale(rt, Vec2{x, Scale(rt).y}); }
  static RectTransform* SetScaleY(RectTransform* rt, float y) { return SetScale(rt, Vec2{Scale(rt).x, y}); }
  static RectTransform* SetDefaultScale(RectTransform* rt) { return SetScale(rt, Vec2{1, 1}); }
  static Vec2 Scale(const RectTransform* rt) { return rt->LocalScale().xy(); }

  // Width and height; with shouldRound each rounded to 2 decimals (halves to even).
  static Vec2 Size(const RectTransform* trans, bool shouldRound = false);
  static float Width(const RectTransform* rt) { return rt->Width(); }
  static float Height(const RectTransform* rt) { return rt->Height(); }
  static void SetPivot(RectTransform* rt, Vec2 pivot) { rt->SetPivot(pivot); }
  // Grows or shrinks the rectangle around its pivot (stretched or not).
  static void SetSize(RectTransform* trans, Vec2 newSize);
  static void SetSize(RectTransform* trans, const RectTransform* other) { SetSize(trans, Size(other)); }
  static void SetSize(RectTransform* rt, const platform::Rect& rect, bool ignorePos);
  static void SetWidth(RectTransform* rt, float w) { SetSize(rt, Vec2{w, Height(rt)}); }
  static void SetHeight(RectTransform* rt, float h) { SetSize(rt, Vec2{Width(rt), h}); }
  static void AddWidth(RectTransform* rt, float dw) { SetWidth(rt, Width(rt) + dw); }
  static void DivideSize(RectTransform* rt, float d) { SetSize(rt, Size(rt) / d); }
  static void MultiplySize(RectTransform* rt, float m) { SetSize(rt, Size(rt) * m); }
  // idx 0 is the width, 1 the height; any other index is an error (logged, nothing changes).
  static void SetOneOfSize(RectTransform* rt, int idx, float value);
  // Scales both sides so that the larger is maxSize, when it is larger.
  static void SetMaxSize(RectTransform* trans, float maxSize);
  // Scales both sides so that the larger is minSize, when minSize is larger.
  static void SetMinSize(RectTransform* trans, float minSize);
  // Size, scale and position of other.
  static void Copy(RectTransform* rectTransform, const RectTransform* other);

  static float Rotation(const RectTransform* rt);
  static RectTransform* SetRotation(RectTransform* rt, float angle);
  static RectTransform* SetRotation(RectTransform* rt, Vec3 eulerAngles);  // world angles
  static RectTransform* SetRotation(RectTransform* rt, const std::vector<float>& vals);
  static RectTransform* AddRotation(RectTransform* rt, float delta) {
    return SetRotation(rt, Rotation(rt) + delta);
  }
  static RectTransform* RandomizeRotation(RectTransform* rt, float min, float max);

  // Lower-left corner in world space and the size times the world scale.
  static platform::Rect RectWorldPos(const RectTransform* rt);
  static bool Intersects(const RectTransform* rt1, const RectTransform* rt2);
  static bool IsPointInRect(const RectTransform* rt, Vec2 screenPos, const Camera* cam);
  static float Distance(const RectTransform* rt, const RectTransform* other);
  // How many world corners project inside the screen.
  static int CountCornersVisibleFrom(const RectTransform* rectTransform, const Camera* camera);
  static bool IsFullyVisibleFrom(const RectTransform* rt, const Camera* camera) {
    return CountCornersVisibleFrom(rt, camera) == 4;
  }
  static bool IsVisibleFrom(const RectTransform* rt, const Camera* camera) {
    return CountCornersVisibleFrom(rt, camera) > 0;
  }
};

}  // namespace Kibero
