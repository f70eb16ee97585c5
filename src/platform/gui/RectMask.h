#pragma once
// Clips the drawing of its children (and itself) to its rectangle, and hides the clipped parts
// from pointer input. The clip is the rectangle's bounding box on screen.
#include "platform/scene/Component.h"

namespace platform {

class RectMask : public Component {
 protected:
  void OnAttached() override;
};

}  // namespace platform
