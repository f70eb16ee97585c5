#pragma once
// Layout groups place the active children of their rectangle: in a row, in a column or in a grid,
// with padding, spacing and a child alignment. Children are anchored at the upper-left corner.
// Layout runs in the world's layout phase (once per frame, by the root canvas), on LayoutNow()
// or on ApplyLayout().
#include <vector>

#include "platform/base/Math.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiComponent.h"

namespace platform {

class RectTransform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public UiComponent {
 public:
  LayoutGroup() : UiComponent(Kind::LayoutGroup) {}
  Padding GetPadding() const { return m_padding; }
  void SetPadding(Padding p) { m_padding = p; }
  TextAnchor ChildAlignment() const { return m_alignment; }
  void SetChildAlignment(TextAnchor a) { m_alignment = a; }

  virtual void ApplyLayout() = 0;

 protected:
  void OnAttached() override;
  // Active children with a rectangle, in order (a list reused from call to call: a steady layout
  // allocates nothing).
  const std::vector<RectTransform*>& LayoutChildren() const;
  // Places a child of size size with its upper-left corner at (x, y) measured from the
  // upper-left corner of this rectangle (y grows downwards).
  void Place(RectTransform* child, float x, float y, Vec2 size) const;
  // Offset of a block of this size inside the padded area, by the child alignment.
  Vec2 AlignOffset(Vec2 block) const;
  Vec2 InnerSize() const;

  Padding m_padding;
  mutable std::vector<RectTransform*> m_layoutChildren;
  TextAnchor m_alignment = TextAnchor::UpperLeft;
};

// A row (horizontal) or a column (vertical) of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return m_spacing; }
  void SetSpacing(float s) { m_spacing = s; }
  // When set, the group sets the children's size on that axis.
  bool ChildControlWidth() const { return m_controlWidth; }
  void SetChildControlWidth(bool v) { m_controlWidth = v; }
  bool ChildControlHeight() const { return m_controlHeight; }
  void SetChildControlHeight(bool v) { m_controlHeight = v; }
  // Controlled children share the free space along the axis (across it they fill it).
  bool ChildForceExpandWidth() const { return m_expandWidth; }
  void SetChildForceExpandWidth(bool v) { m_expandWidth = v; }
  bool ChildForceExpandHeight() const { return m_expandHeight; }
  void SetChildForceExpandHeight(bool v) { m_expandHeight = v; }

  void ApplyLayout() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}

 private:
  bool m_vertical;
  float m_spacing = 0;
  bool m_controlWidth = false, m_controlHeight = false;
  bool m_expandWidth = false, m_expandHeight = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Cells of one size, filled row by row from the upper-left corner.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 CellSize() const { return m_cell; }
  void SetCellSize(Vec2 s) { m_cell = s; }
  Vec2 Spacing() const { return m_spacing; }
  void SetSpacing(Vec2 s) { m_spacing = s; }
  Constraint GetConstraint() const { return m_constraint; }
  void SetConstraint(Constraint c) { m_constraint = c; }
  int ConstraintCount() const { return m_count; }
  void SetConstraintCount(int n) { m_count = n < 1 ? 1 : n; }

  void ApplyLayout() override;

 private:
  Vec2 m_cell{100, 100};
  Vec2 m_spacing{};
  Constraint m_constraint = Constraint::Flexible;
  int m_count = 2;
};

}  // namespace platform
