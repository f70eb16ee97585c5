#pragma once
// An on/off button: a tap released inside flips IsOn, and the picture follows the value.
#include "platform/gui/Image.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Links.h"
#include "ui/KTappable.h"
#include "util/KObservable.h"

namespace Velgra {

class VGBtnToggle : public Kibero::UI::KTappable {
 public:
  Kibero::Generic::KObservable<bool> IsOn{true};
  // Scene data.
  platform::SpritePtr spriteOn, spriteOff;

  void InitTappable(platform::Camera* cam) override;

 private:
  platform::Child<platform::Image> _img = nullptr;
  bool m_wired = false;
};

}  // namespace Velgra
