#pragma once
#include "platform/gui/CanvasScaler.h"
#include "platform/scene/Component.h"

namespace Velgra {

// On tablet-like screens switches the canvas scaler to expand, so the canvas is never smaller
// than its reference resolution.
class VGCanvasScalerAdjuster : public platform::Component {
 public:
  platform::CanvasScaler* canvasScaler = nullptr;

 protected:
  void Awake() override;
};

}  // namespace Velgra
