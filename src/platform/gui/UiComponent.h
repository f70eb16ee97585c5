#pragma once
// Base of the components the UI traversal looks at, so that it can tell them apart with one cast
// per component instead of one per kind.
#include "platform/scene/Component.h"

namespace platform {

class UiComponent : public Component {
 public:
  enum class Kind { Graphic, Renderer, CanvasGroup, Mask, LayoutGroup, Canvas, Camera };
  explicit UiComponent(Kind kind) : m_kind(kind) {}
  Kind UiKind() const { return m_kind; }

 private:
  Kind m_kind;
};

}  // namespace platform
