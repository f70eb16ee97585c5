#include "platform/gui/Graphic.h"

#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace platform {

// A widget always has a rectangle to draw into.
void Graphic::OnAttached() { AddRectTransform(gameObject()); }

RectTransform* Graphic::Rect() const { return gameObject()->GetComponent<RectTransform>(); }

}  // namespace platform
