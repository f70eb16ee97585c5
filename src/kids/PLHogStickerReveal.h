#pragma once
// Shows the child the sticker a won level gave, on the end screen: the sticker's picture pops in
// when the sticker book takes it.
#include <cstddef>
#include <memory>

#include "anim/KAnimFactory.h"
#include "hog/IGameControllerObject.h"
#include "platform/gui/Image.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Velgra::Peeklet::Hog {

class PLHogStickerReveal : public platform::Component, public Velgra::Hog::IGameControllerObject {
 public:
  PLHogStickerReveal() { BindUntilDone(_pop); }
  // Scene data: the sticker's picture (its object is shown with the sticker).
  platform::Ref<platform::Image> imgSticker;

  void InitControllerObj(Velgra::Hog::HogGameController& gc) override;
  void UpdateControllerObj(float) override {}

 private:
  std::unique_ptr<Kibero::Anim::Vec2Sequence> _pop;
};

}  // namespace Velgra::Peeklet::Hog
