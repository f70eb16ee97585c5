#pragma once
#include "platform/scene/Component.h"

namespace Velgra {

// Keeps its rectangle's pixel size whatever the scaling of the root canvas.
class VGRootCanvasScaler : public platform::Component {
 protected:
  void Start() override;
};

}  // namespace Velgra
