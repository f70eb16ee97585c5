/*
 * Scrolls a content rectangle by changing its anchored position. Measure gives viewport and
 * content in one space, and Offset tells how far the content must move to be back within its
 * limits. Drag events from a single pointer place the content directly, while Update tracks the
 * finger's speed. After release, Update springs back from an edge, glides on, or snaps to a child.
 * A negative m_pointer means that no drag is active, and it decides which of these two modes
 * Update is in.
 */
#include "platform/gui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/RectTransformUtility.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

constexpr float kSnapSpeed = 400;  // units per second below which a flick settles on an item
constexpr float kSnapSeconds = 0.15f;

// A rectangle in its parent's space (unscaled, unturned).
Rect InParent(const RectTransform& rt) {
  Rect r = rt.GetRect();
  Vec2 at = rt.AnchoredPosition() + rt.LayoutOffset();
  return {r.x + at.x, r.y + at.y, r.width, r.height};
}

Rect Union(Rect a, Rect b) {
  float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
  return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

// How much of an overstretch a drag shows: less and less the further it goes.
float RubberDelta(float over, float viewSize) {
  // The result approaches viewSize but does not reach it: pulling 100 too far in a view of 100
  // shows (1 - 1 / 1.55) * 100, about 35. The sign follows over.
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards target (the usual smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor avoids a division by zero when the smoothing time is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime, x = omega * dt;
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  if ((target - current > 0) == (out > target)) {  // never past the target
    out = target;
    velocity = 0;
  }
  return out;
}

}  // namespace

void ScrollView::SetContent(RectTransform* content) { m_content = content; }

ScrollView::Bounds ScrollView::Measure() const {
  Bounds b;
  RectTransform* view = RectTransform::Of(gameObject());
  RectTransform* content = m_content.Get();
  if (!view || !content) return b;
  b.view = view->GetRect();
  // The extent starts as the content's own rectangle and grows to take in active children that
  // stick out of it, so a content of size 0 still scrolls over its items.
  Rect extent = content->GetRect();
  GameObject* go = content->gameObject();
  bool any = false;
  Rect items;
  for (std::size_t i = 0; i < go->ChildCount(); ++i) {
    GameObject* child = go->Child(i);
    if (!child->ActiveSelf()) continue;
    RectTransform* rt = RectTransform::Of(child);
    if (!rt) continue;
    items = any ? Union(items, InParent(*rt)) : InParent(*rt);
    any = true;
  }
  if (any) {
    // a layout's padding after the last item belongs to the content too
    if (auto* layout = go->GetComponent<LayoutGroup>()) {
      Padding pad = layout->GetPadding();
      items = {items.x, items.y - pad.bottom, items.width + pad.right, items.height + pad.bottom};
    }
    extent = Union(extent, items);
  }
  // This brings the extent into the space of the content's parent. It is then compared with the
  // viewport's own rectangle, so the content has to be a direct child of this object.
  Vec2 at = content->AnchoredPosition() + content->LayoutOffset();
  b.content = {extent.x + at.x, extent.y + at.y, extent.width, extent.height};
  return b;
}

Vec2 ScrollView::Offset(const Bounds& b, Vec2 move) const {
  Vec2 offset;
  // Returns the signed shift that cures an overrun, or 0 within the limits. With a view of 0 to
  // 100 and content from -150 to 50, the upper end falls short and the shift is 50. Content that
  // fits has just one resting place: left horizontally, top vertically.
  auto axis = [](float cMin, float cMax, float vMin, float vMax, bool alignMax) {
    if (cMax - cMin <= vMax - vMin)
      return alignMax ? vMax - cMax : vMin - cMin;  // content fits: rest at the start
    if (cMin > vMin) return vMin - cMin;
    if (cMax < vMax) return vMax - cMax;
    return 0.0f;
  };
  if (m_horizontal)
    offset.x =
        axis(b.content.xMin() + move.x, b.content.xMax() + move.x, b.view.xMin(), b.view.xMax(), false);
  if (m_vertical)
    offset.y = axis(b.content.yMin() + move.y, b.content.yMax() + move.y, b.view.yMin(), b.view.yMax(), true);
  return offset;
}

Vec2 ScrollView::OutOfBounds() const { return Offset(Measure(), {}); }

Vec2 ScrollView::ContentPosition() const {
  RectTransform* c = m_content.Get();
  return c ? c->AnchoredPosition() : Vec2{};
}

void ScrollView::SetContentPosition(Vec2 p) {
  RectTransform* c = m_content.Get();
  if (!c) return;
  Vec2 cur = c->AnchoredPosition();
  // An axis that does not scroll keeps its current value, so callers may pass a full position.
  c->SetAnchoredPosition({m_horizontal ? p.x : cur.x, m_vertical ? p.y : cur.y});
}

void ScrollView::ScrollToStart() {
  m_velocity = {};
  m_snapping = m_settling = false;
  // the left edge and the top edge on the viewport's
  Bounds b = Measure();
  SetContentPosition(ContentPosition() +
                     Vec2{b.view.xMin() - b.content.xMin(), b.view.yMax() - b.content.yMax()});
}

bool ScrollView::LocalPoint(const PointerEventData& e, Vec2& local) const {
  RectTransform* view = RectTransform::Of(gameObject());
  return view && RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, e.position,
                                                                          e.pressEventCamera, local);
}

void ScrollView::OnBeginDrag(const PointerEventData& e) {
  // A pointer taken here blocks others until OnEndDrag sees the same id.
  if (m_pointer >= 0 || !m_content) return;  // another finger already scrolls
  Vec2 local;
  if (!LocalPoint(e, local)) return;
  m_pointer = e.pointerId;
  m_pointerStart = local;
  // Drags are measured from this start rather than from the previous event. Setting m_lastPosition
  // as well keeps the first speed sample in Update from including movement made before the drag.
  m_contentStart = m_lastPosition = ContentPosition();
  m_velocity = {};
  m_snapping = false;
}

void ScrollView::OnDrag(const PointerEventData& e) {
  if (e.pointerId != m_pointer) return;
  Vec2 local;
  if (!LocalPoint(e, local)) return;
  Vec2 target = m_contentStart + (local - m_pointerStart);
  // The limits are tested for the position the finger asks for, not the one shown, so the damping
  // is not applied to an already damped value. Adding the offset leads to the edge, and
  // subtracting RubberDelta then lets the content pass it by the reduced amount.
  Vec2 offset = Offset(Measure(), target - ContentPosition());
  Bounds b = Measure();
  // beyond an edge the content follows the finger less and less
  if (offset.x != 0) target.x = target.x + offset.x - RubberDelta(offset.x, b.view.width);
  if (offset.y != 0) target.y = target.y + offset.y - RubberDelta(offset.y, b.view.height);
  SetContentPosition(target);
}

void ScrollView::OnEndDrag(const PointerEventData& e) {
  if (e.pointerId != m_pointer) return;
  m_pointer = -1;
  if (!m_inertia) m_velocity = {};
  // Snapping only becomes due here; Update picks the item once the content is slow enough and
  // within its limits.
  m_settling = m_snap;
}

Vec2 ScrollView::SnapTarget(Vec2 p) const {
  RectTransform* content = m_content.Get();
  Bounds b = Measure();
  // Here p is where the content is expected to stop, while the items are measured at the current
  // position. Content must be set, which Update checks before calling.
  Vec2 shift = p - ContentPosition();
  Vec2 best = p;
  float bestDistance = -1;
  GameObject* go = content->gameObject();
  for (std::size_t i = 0; i < go->ChildCount(); ++i) {
    GameObject* child = go->Child(i);
    if (!child->ActiveSelf()) continue;
    RectTransform* rt = RectTransform::Of(child);
    if (!rt) continue;
    Rect item = InParent(*rt);
    Vec2 at = content->AnchoredPosition() + content->LayoutOffset();
    // the content position that puts this item's start edge on the viewport's
    Vec2 candidate = ContentPosition() + Vec2{m_horizontal ? b.view.xMin() - (item.xMin() + at.x) : 0,
                                              m_vertical ? b.view.yMax() - (item.yMax() + at.y) : 0};
    // Near the end several items can share one candidate, because their start edges cannot reach
    // the viewport's without leaving a gap.
    candidate = candidate + Offset(b, candidate - ContentPosition());  // not beyond an edge
    Vec2 d = candidate - (ContentPosition() + shift);
    float distance = (m_horizontal ? d.x * d.x : 0) + (m_vertical ? d.y * d.y : 0);
    // The negative start value marks that nothing is chosen yet. On a tie the earlier child wins,
    // and without a usable child p itself is returned.
    if (bestDistance < 0 || distance < bestDistance) {
      bestDistance = distance;
      best = candidate;
    }
  }
  return best;
}

void ScrollView::Update(float dt) {
  // A dt of 0 would divide by zero in the finger speed below.
  if (!m_content || dt <= 0) return;
  Vec2 pos = ContentPosition();
  if (m_pointer >= 0) {
    // the speed of the finger, smoothed over the last frames
    Vec2 now = (pos - m_lastPosition) / dt;
    // The blend grows with the frame time: a dt of 0.02 takes in a fifth of the new speed, and
    // from 0.1 upwards the new speed replaces the old one.
    float k = std::min(1.0f, dt * 10);
    m_velocity = m_velocity + (now - m_velocity) * k;
    m_lastPosition = pos;
    return;
  }
  Vec2 offset = Offset(Measure(), {});
  Vec2 next = pos;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? m_horizontal : m_vertical)) continue;
    float& p = axis == 0 ? next.x : next.y;
    float& v = axis == 0 ? m_velocity.x : m_velocity.y;
    float off = axis == 0 ? offset.x : offset.y;
    if (std::fabs(off) > 0.01f) {
      // beyond an edge: spring back
      m_snapping = false;
      m_settling = m_snap;
      // Speed and offset with opposite signs mean the content is still moving away from its limit.
      if (v * off < 0) v = 0;  // no further out
      // The spring only creeps over the last half unit, so that is covered in one step.
      if (std::fabs(off) < 0.5f) {
        p += off;
        v = 0;
      } else {
        p = SmoothDamp(p, p + off, v, m_elasticity, dt);
      }
    } else if (m_inertia && v != 0) {
      // The power makes the slowdown independent of the frame rate: a factor of 0.1 leaves a tenth
      // of the speed after one second, however many frames that took.
      v *= std::pow(m_deceleration, dt);
      if (std::fabs(v) < 1) v = 0;
      p += v * dt;
    } else {
      v = 0;
    }
  }
  if (m_settling && offset == Vec2{} && std::fabs(m_velocity.x) + std::fabs(m_velocity.y) < kSnapSpeed) {
    m_settling = false;
    // Looking ahead along the remaining speed lets a light flick reach the next item: at 200 units
    // per second the target is sought 30 units further on.
    m_snapTarget = SnapTarget(next + m_velocity * kSnapSeconds);
    m_snapping = next != m_snapTarget;
    // The glide ends here, so the spring towards the item starts from rest.
    m_velocity = {};
  }
  if (m_snapping) {
    Vec2 v = m_velocity;
    next = {SmoothDamp(next.x, m_snapTarget.x, v.x, kSnapSeconds, dt),
            SmoothDamp(next.y, m_snapTarget.y, v.y, kSnapSeconds, dt)};
    m_velocity = v;
    // Both axes must be within half a unit before the content lands exactly on the target and the
    // snap ends.
    if (std::fabs(next.x - m_snapTarget.x) < 0.5f && std::fabs(next.y - m_snapTarget.y) < 0.5f) {
      next = m_snapTarget;
      m_velocity = {};
      m_snapping = false;
    }
  }
  if (next != pos) SetContentPosition(next);
}

}  // namespace platform
