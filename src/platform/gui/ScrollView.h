#pragma once
// A scrolling viewport: dragging moves its content (horizontally, vertically or both), a flick
// keeps it moving and slowing down, an edge pulls back like a rubber band, and the content can
// come to rest with an item at the start edge. The content is a child rectangle of the viewport;
// its extent is its own rectangle together with its active children. One finger scrolls; other
// fingers are ignored until it lets go. Masking is the viewport's RectMask.
#include "platform/base/Math.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class RectTransform;

class ScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  RectTransform* Content() const { return m_content.Get(); }
  void SetContent(RectTransform* content);
  bool Horizontal() const { return m_horizontal; }
  void SetHorizontal(bool v) { m_horizontal = v; }
  bool Vertical() const { return m_vertical; }
  void SetVertical(bool v) { m_vertical = v; }
  // Keeps moving after a flick, slowing by this factor per second (0: stops at once).
  bool Inertia() const { return m_inertia; }
  void SetInertia(bool v) { m_inertia = v; }
  float DecelerationRate() const { return m_deceleration; }
  void SetDecelerationRate(float perSecond) { m_deceleration = perSecond; }
  // Seconds the content takes to come back from beyond an edge.
  float Elasticity() const { return m_elasticity; }
  void SetElasticity(float seconds) { m_elasticity = seconds; }
  // Comes to rest with the nearest item (an active child of the content) at the start edge
  // (left, or top).
  bool SnapToItems() const { return m_snap; }
  void SetSnapToItems(bool v) { m_snap = v; }

  Vec2 Velocity() const { return m_velocity; }
  bool IsDragging() const { return m_pointer >= 0; }
  // How far the content has to move to be within its edges (zero when it is).
  Vec2 OutOfBounds() const;
  // Puts the content at its start (left and top edges) and stops it.
  void ScrollToStart();

  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;

 protected:
  void Update(float dt) override;

 private:
  struct Bounds {
    Rect view, content;  // viewport space
  };
  Bounds Measure() const;
  Vec2 Offset(const Bounds& b, Vec2 move) const;
  bool LocalPoint(const PointerEventData& e, Vec2& local) const;
  Vec2 ContentPosition() const;
  void SetContentPosition(Vec2 p);
  // The resting position nearest to p with an item at the start edge.
  Vec2 SnapTarget(Vec2 p) const;

  Ref<RectTransform> m_content;
  bool m_horizontal = true, m_vertical = true, m_inertia = true, m_snap = false;
  float m_deceleration = 0.135f, m_elasticity = 0.1f;

  int m_pointer = -1;  // the finger that scrolls
  Vec2 m_pointerStart, m_contentStart, m_lastPosition, m_velocity;
  bool m_settling = false;  // a flick ended: find the item to rest on once it slows down
  bool m_snapping = false;
  Vec2 m_snapTarget;
};

}  // namespace platform
