#pragma once
#include "platform/gui/CanvasScaler.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Velgra {

// On tablet-like screens switches the canvas scaler to expand, so the canvas is never smaller
// than its reference resolution.
class VGCanvasScalerAdjuster : public platform::Component {
 public:
  platform::Ref<platform::CanvasScaler> canvasScaler;

 protected:
  void Awake() override;
};

}  // namespace Velgra
