#pragma once
// The zoom button: switches the controller's IsZoomed; its icon and pulse follow every change.
#include <memory>

#include "hog/IGameControllerObject.h"
#include "platform/gui/Image.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "tween/Tweener.h"
#include "ui/CTapHandler.h"

namespace Velgra::Hog {

class HogGameBtnZoom : public platform::Component, public IGameControllerObject {
 public:
  HogGameBtnZoom() { Bind(_twTap); }
  // Scene data.
  platform::Child<platform::Image> img = nullptr;
  platform::SpritePtr spriteZoomIn, spriteZoomOut;

  void InitControllerObj(HogGameController& gc) override;
  void UpdateControllerObj(float) override {}

 private:
  std::unique_ptr<Kibero::Tween::Tweener> _twTap;
  std::unique_ptr<Kibero::UI::CTapHandler> _tap;
};

}  // namespace Velgra::Hog
