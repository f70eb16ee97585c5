#pragma once
#include "platform/base/Math.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"

namespace Velgra {

// Scales its rectangle (non-uniformly) to fill its parent rectangle less an offset.
class VGFitToParent : public platform::Component {
 public:
  float offset = 0;
  bool ignoreOnIpad = false;

  void ReFit();

 protected:
  void Start() override;

 private:
  platform::Child<platform::RectTransform> _rt = nullptr;
  platform::Ref<platform::RectTransform> _parent;
  platform::Vec2 _size;
};

}  // namespace Velgra
