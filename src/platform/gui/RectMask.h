#pragma once
// Clips the drawing of its children (and itself) to its rectangle, and hides the clipped parts
// from pointer input. The clip is the rectangle's bounding box on screen.
#include "platform/gui/UiComponent.h"

namespace platform {

class RectMask : public UiComponent {
 public:
  RectMask() : UiComponent(Kind::Mask) {}

 protected:
  void OnAttached() override;
};

}  // namespace platform
