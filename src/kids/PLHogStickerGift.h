#pragma once
// Gives the child the sticker of a level when the level is won (the sticker book keeps it).
#include "hog/IGameControllerObject.h"
#include "platform/scene/Component.h"

namespace Velgra::Peeklet::Hog {

class PLHogStickerGift : public platform::Component, public Velgra::Hog::IGameControllerObject {
 public:
  void InitControllerObj(Velgra::Hog::HogGameController& gc) override;
  void UpdateControllerObj(float /*dt*/) override {}
};

}  // namespace Velgra::Peeklet::Hog
