#pragma once
// Base of components that draw outside the UI widgets' rectangles: sprite renderers and particle
// emitters. Outside a canvas they are drawn through the main camera, ordered by sorting order.
#include "platform/gui/UiComponent.h"
#include "platform/render/DrawList.h"

namespace platform {

class Renderer : public UiComponent {
 public:
  Renderer() : UiComponent(Kind::Renderer) {}
  int SortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int o) { m_sortingOrder = o; }
  virtual void Populate(DrawList& list, const DrawContext& ctx) const = 0;

 private:
  int m_sortingOrder = 0;
};

}  // namespace platform
