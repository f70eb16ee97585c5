#pragma once
// Keeps its rectangle covering the parent rectangle at a fixed aspect ratio, centred: a full-screen
// picture fills 4:3 and 19.5:9 screens alike, cropping what does not fit instead of stretching.
#include "platform/scene/Component.h"

namespace Velgra {

class VGCoverFit : public platform::Component {
 public:
  // Scene data: width / height of the picture.
  float aspect = 16.0f / 9.0f;

  // Applies the fit now (also done every frame before layout).
  void Fit();

 protected:
  void Start() override { Fit(); }
  void LateUpdate(float) override { Fit(); }
};

}  // namespace Velgra
