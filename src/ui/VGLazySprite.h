#pragma once
// A picture that is decoded only when its object first shows (a screen that may never open
// costs nothing at start-up). Put it on an object with an Image.
#include <string>

#include "platform/scene/Component.h"

namespace Velgra {

class VGLazySprite : public platform::Component {
 public:
  // Scene data: the picture resource.
  std::string resource;

  bool Loaded() const { return m_loaded; }

 protected:
  void OnEnable() override;

 private:
  bool m_loaded = false;
};

}  // namespace Velgra
