#pragma once
// Keeps a rectangle's right edge out of the promo sidebar's room while the sidebar shows, and lets
// it reach the screen's edge while it does not (no promo, or hidden).
#include "platform/gui/RectTransform.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Velgra::Peeklet {

class PLSidebarRoom : public platform::Component {
 public:
  // Scene data: the rectangle (stretched to its parent's right edge) and the room it leaves.
  platform::Ref<platform::RectTransform> rect;
  float room = 240;
  float margin = 0;

 protected:
  void Start() override;

 private:
  void Apply(bool icons);
};

}  // namespace Velgra::Peeklet
