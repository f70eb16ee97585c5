#pragma once
// Fills the screen around the level picture (on screens of another shape than the picture) with the same
// picture, tinted: it follows the source image's sprite.
#include "platform/gui/Image.h"
#include "platform/scene/Component.h"

namespace Velgra::Peeklet::Hog {

class PLHogBackdrop : public platform::Component {
 public:
  // Scene data.
  platform::Image* source = nullptr;
  platform::Image* img = nullptr;

 protected:
  void LateUpdate(float dt) override;
};

}  // namespace Velgra::Peeklet::Hog
