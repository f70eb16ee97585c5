/*
 * Derives a rectangle's size and place from anchors, pivot and size delta at each request, without
 * storing the result. The position itself lives in the Transform, where this component registers
 * as layout hook so that LayoutOffset can supply the anchor point. GetRect reads the parent's size
 * for stretched axes, so a change to the parent shows at the next read.
 */
#include "platform/gui/RectTransform.h"

#include "platform/scene/GameObject.h"

namespace platform {

RectTransform::~RectTransform() {
  // The hook is cleared only while it still points here, so that another object's hook survives;
  // left in place, it would dangle.
  if (gameObject() && transform().GetLayoutHook() == this) transform().SetLayoutHook(nullptr);
}

void RectTransform::OnAttached() { transform().SetLayoutHook(this); }

RectTransform* RectTransform::Of(const GameObject* obj) {
  return obj ? obj->GetComponent<RectTransform>() : nullptr;
}

RectTransform* AddRectTransform(GameObject* obj) {
  if (auto* rt = obj->GetComponent<RectTransform>()) return rt;
  return obj->AddComponent<RectTransform>();
}

Vec2 RectTransform::AnchoredPosition() const { return transform().LocalPosition().xy(); }
void RectTransform::SetAnchoredPosition(Vec2 p) {
  Vec3 lp = transform().LocalPosition();
  transform().SetLocalPosition({p.x, p.y, lp.z});
}
Vec3 RectTransform::LocalScale() const { return transform().LocalScale(); }
void RectTransform::SetLocalScale(Vec3 s) { transform().SetLocalScale(s); }
float RectTransform::Rotation() const { return WrapDegrees(transform().LocalRotation()); }
void RectTransform::SetRotation(float degrees) { transform().SetLocalRotation(degrees); }

RectTransform* RectTransform::ParentRect() const {
  GameObject* p = gameObject() ? gameObject()->Parent() : nullptr;
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::ParentSize() const {
  RectTransform* p = ParentRect();
  return p ? p->Size() : Vec2{};
}

Rect RectTransform::GetRect() const {
  Vec2 size = m_sizeDelta;
  // Only stretched axes depend on the parent, so fixed-size rectangles cost no walk upwards.
  if (IsStretchedX() || IsStretchedY()) {
    Vec2 ps = ParentSize();
    // A parent 800 wide, anchors 0 to 1 and a delta of -20 give 780, while an unstretched axis
    // adds 0. Without a parent rectangle the size is the delta alone.
    size.x += (m_anchorMax.x - m_anchorMin.x) * ps.x;
    size.y += (m_anchorMax.y - m_anchorMin.y) * ps.y;
  }
  return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::LayoutOffset() const {
  RectTransform* p = ParentRect();
  if (!p) return {};
  Rect pr = p->GetRect();
  Vec2 ref{Lerp(m_anchorMin.x, m_anchorMax.x, m_pivot.x), Lerp(m_anchorMin.y, m_anchorMax.y, m_pivot.y)};
  // In an 800x600 parent with a centred pivot, anchors at (0, 1) give (-400, 300), the upper-left
  // corner.
  return pr.Min() + pr.Size() * ref;
}

void RectTransform::SetSizeWithCurrentAnchors(Vec2 size) {
  Vec2 ps = (IsStretchedX() || IsStretchedY()) ? ParentSize() : Vec2{};
  m_sizeDelta = {size.x - (m_anchorMax.x - m_anchorMin.x) * ps.x,
                 size.y - (m_anchorMax.y - m_anchorMin.y) * ps.y};
}

Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
Vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + m_sizeDelta * (Vec2::One() - m_pivot); }

void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 offset = v - OffsetMin();
  // The upper-right corner must stay put, so size and position change together: with size 100,
  // pivot 0.5 and position 0, moving the left edge from -50 to -30 gives size 80 and position 10,
  // and the right edge remains at 50.
  m_sizeDelta -= offset;
  SetAnchoredPosition(AnchoredPosition() + offset * (Vec2::One() - m_pivot));
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 offset = v - OffsetMax();
  m_sizeDelta += offset;
  SetAnchoredPosition(AnchoredPosition() + offset * m_pivot);
}

void RectTransform::Stretch() {
  m_anchorMin = {0, 0};
  m_anchorMax = {1, 1};
  m_pivot = {0.5f, 0.5f};
  m_sizeDelta = {};
  SetAnchoredPosition({});
}

std::array<Vec2, 4> RectTransform::GetLocalCorners() const {
  Rect r = GetRect();
  return {Vec2{r.xMin(), r.yMin()}, Vec2{r.xMin(), r.yMax()}, Vec2{r.xMax(), r.yMax()},
          Vec2{r.xMax(), r.yMin()}};
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
  auto c = GetLocalCorners();
  Affine2 m = transform().WorldMatrix();
  for (auto& p : c) p = m.Apply(p);
  return c;
}

}  // namespace platform
