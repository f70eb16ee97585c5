/*
 * Lays out children in three steps: collect them, work out the size of the block they form, then
 * place each one from the block's origin. Rows, columns and grids share the helpers and differ in
 * how sizes and cells come about. Positions are computed with y growing downwards, and Place alone
 * converts them to the y-up anchored position.
 */
#include "platform/gui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace platform {

void LayoutGroup::OnAttached() { AddRectTransform(gameObject()); }

const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
  // The returned reference is this shared list, so another call on the same group changes what an
  // earlier caller still holds.
  std::vector<RectTransform*>& out = m_layoutChildren;
  out.clear();
  GameObject* self = gameObject();
  for (std::size_t i = 0; i < self->ChildCount(); ++i) {
    GameObject* c = self->Child(i);
    if (!c->ActiveSelf() || c->IsDestroyed()) continue;
    if (auto* rt = c->GetComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}

Vec2 LayoutGroup::InnerSize() const {
  Vec2 s = gameObject()->GetComponent<RectTransform>()->Size();
  return {s.x - m_padding.left - m_padding.right, s.y - m_padding.top - m_padding.bottom};
}

Vec2 LayoutGroup::AlignOffset(Vec2 block) const {
  // The alignment value is read as three columns by three rows: 5 is column 2, row 1, which leaves
  // all the free width on the left and half the free height above. A block larger than the inner
  // area makes the free space negative, so it can start before the padding.
  int a = static_cast<int>(m_alignment);
  Vec2 inner = InnerSize();
  return {m_padding.left + (inner.x - block.x) * static_cast<float>(a % 3) / 2,
          m_padding.top + (inner.y - block.y) * static_cast<float>(a / 3) / 2};
}

void LayoutGroup::Place(RectTransform* child, float x, float y, Vec2 size) const {
  Vec2 pivot = child->Pivot();
  child->SetAnchors({0, 1}, {0, 1});
  child->SetSizeDelta(size);
  // The anchored position is where the pivot goes, not the corner: size 100x40 with pivot (0.5,
  // 0.5) at (10, 20) gives (60, -40).
  child->SetAnchoredPosition({x + pivot.x * size.x, -y - (1 - pivot.y) * size.y});
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
  const auto& children = LayoutChildren();
  if (children.empty()) return;
  Vec2 inner = InnerSize();
  const int along = m_vertical ? 1 : 0;
  auto get = [](Vec2 v, int axis) { return axis == 0 ? v.x : v.y; };
  bool controlAlong = m_vertical ? m_controlHeight : m_controlWidth;
  bool controlAcross = m_vertical ? m_controlWidth : m_controlHeight;
  bool expandAlong = m_vertical ? m_expandHeight : m_expandWidth;
  float n = static_cast<float>(children.size());
  // Three children in 320 units with spacing 10 get (320 - 20) / 3 = 100 each. The floor of 0
  // prevents negative sizes when the spacing alone uses up the room.
  float shared = std::max(0.0f, (get(inner, along) - m_spacing * (n - 1)) / n);

  std::vector<Vec2> sizes;
  float total = 0, across = 0;
  for (RectTransform* c : children) {
    Vec2 s = c->Size();
    // Expanding counts only on a controlled axis; otherwise the child keeps its own size.
    float a = controlAlong && expandAlong ? shared : get(s, along);
    float b = controlAcross ? get(inner, 1 - along) : get(s, 1 - along);
    Vec2 size = m_vertical ? Vec2{b, a} : Vec2{a, b};
    sizes.push_back(size);
    total += a;
    across = std::max(across, b);
  }
  total += m_spacing * (n - 1);
  Vec2 block = m_vertical ? Vec2{across, total} : Vec2{total, across};
  Vec2 origin = AlignOffset(block);
  int al = static_cast<int>(m_alignment);
  float cursor = get(origin, along);
  for (std::size_t i = 0; i < children.size(); ++i) {
    Vec2 s = sizes[i];
    // across the axis each child is aligned on its own
    float acrossFree = get(inner, 1 - along) - get(s, 1 - along);
    float acrossPos = (m_vertical ? m_padding.left : m_padding.top) +
                      acrossFree * static_cast<float>(m_vertical ? al % 3 : al / 3) / 2;
    if (m_vertical)
      Place(children[i], acrossPos, cursor, s);
    else
      Place(children[i], cursor, acrossPos, s);
    cursor += get(s, along) + m_spacing;
  }
}

void GridLayoutGroup::ApplyLayout() {
  const auto& children = LayoutChildren();
  if (children.empty()) return;
  int n = static_cast<int>(children.size());
  Vec2 inner = InnerSize();
  int cols = 1;
  // A fixed row count is an upper limit: 5 children with a count of 4 make 2 columns and so 3
  // rows. The flexible case finds how many cells fit, with 0.001 to absorb rounding: width 320,
  // cell 100 and spacing 10 give 330 / 110 = 3.
  if (m_constraint == Constraint::FixedColumnCount)
    cols = m_count;
  else if (m_constraint == Constraint::FixedRowCount)
    cols = (n + m_count - 1) / m_count;
  else
    cols = std::max(
        1, static_cast<int>(std::floor((inner.x + m_spacing.x + 0.001f) / (m_cell.x + m_spacing.x))));
  cols = std::min(cols, n);
  int rows = (n + cols - 1) / cols;
  Vec2 block{cols * m_cell.x + (cols - 1) * m_spacing.x, rows * m_cell.y + (rows - 1) * m_spacing.y};
  Vec2 origin = AlignOffset(block);
  for (int i = 0; i < n; ++i) {
    int c = i % cols, r = i / cols;
    Place(children[static_cast<std::size_t>(i)], origin.x + c * (m_cell.x + m_spacing.x),
          origin.y + r * (m_cell.y + m_spacing.y), m_cell);
  }
}

}  // namespace platform
