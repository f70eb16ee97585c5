#pragma once
// A UI rectangle: anchors into the parent rectangle, a pivot, an anchored position and a size
// delta. The anchored position is the object's local position (x, y); the anchors add a layout
// offset to the local matrix. UI space is y-up.
#include <array>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace platform {

class RectTransform : public Component, public Transform::LayoutHook {
 public:
  ~RectTransform() override;

  Vec2 AnchorMin() const { return m_anchorMin; }
  void SetAnchorMin(Vec2 v) { m_anchorMin = v; }
  Vec2 AnchorMax() const { return m_anchorMax; }
  void SetAnchorMax(Vec2 v) { m_anchorMax = v; }
  void SetAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
  }
  Vec2 Pivot() const { return m_pivot; }
  void SetPivot(Vec2 v) { m_pivot = v; }
  Vec2 SizeDelta() const { return m_sizeDelta; }
  void SetSizeDelta(Vec2 v) { m_sizeDelta = v; }
  // Position of the pivot relative to the anchor reference point.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  Vec3 LocalScale() const;
  void SetLocalScale(Vec3 s);
  // Degrees counter-clockwise about the viewing axis, read back in [-180, 180).
  float Rotation() const;
  void SetRotation(float degrees);

  // Edge offsets from the anchors: lower-left corner and upper-right corner.
  Vec2 OffsetMin() const;
  void SetOffsetMin(Vec2 v);
  Vec2 OffsetMax() const;
  void SetOffsetMax(Vec2 v);

  // The rectangle in local space, relative to the pivot.
  Rect GetRect() const;
  Vec2 Size() const { return GetRect().Size(); }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  // Changes the size delta so that the rectangle gets this size (stretched axes included).
  void SetSizeWithCurrentAnchors(Vec2 size);
  void SetWidth(float w) { SetSizeWithCurrentAnchors({w, Size().y}); }
  void SetHeight(float h) { SetSizeWithCurrentAnchors({Size().x, h}); }
  // Anchors (0,0)-(1,1), all edge offsets 0.
  void Stretch();
  bool IsStretchedX() const { return m_anchorMin.x != m_anchorMax.x; }
  bool IsStretchedY() const { return m_anchorMin.y != m_anchorMax.y; }

  // Corners in world space: lower-left, upper-left, upper-right, lower-right.
  std::array<Vec2, 4> GetWorldCorners() const;
  std::array<Vec2, 4> GetLocalCorners() const;
  // The parent's rectangle when the parent is a UI rectangle, otherwise null.
  RectTransform* ParentRect() const;

  Vec2 LayoutOffset() const override;

  // A rectangle of a given object (null when it has none).
  static RectTransform* Of(const GameObject* obj);

 protected:
  void OnAttached() override;

 private:
  Vec2 ParentSize() const;

  Vec2 m_anchorMin{0.5f, 0.5f};
  Vec2 m_anchorMax{0.5f, 0.5f};
  Vec2 m_pivot{0.5f, 0.5f};
  Vec2 m_sizeDelta{100, 100};
};

// Adds a rectangle to obj (or returns the one it has).
RectTransform* AddRectTransform(GameObject* obj);

}  // namespace platform
