#pragma once
#include "platform/scene/Component.h"

namespace Velgra {

// Scales its rectangle uniformly by its width over a reference width.
class VGAspectScaler : public platform::Component {
 public:
  float referenceWidth = 1136;

 protected:
  void Start() override;
};

}  // namespace Velgra
