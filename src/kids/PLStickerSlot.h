#pragma once
// One place on a page of the sticker book: an empty outline, or the sticker won.
#include "platform/gui/Image.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Velgra::Peeklet {

class PLStickerSlot : public platform::Component {
 public:
  // Scene data.
  platform::Ref<platform::Image> imgOutline, imgSticker;

  // Shows the sticker, or the empty outline without one.
  void Set(platform::SpritePtr sticker) {
    const bool won = sticker != nullptr;
    if (auto* img = imgSticker.Get()) {
      img->SetSprite(std::move(sticker));
      img->gameObject()->SetActive(won);
    }
    if (auto* img = imgOutline.Get()) img->gameObject()->SetActive(!won);
  }
  bool HasSticker() const { return imgSticker && imgSticker->gameObject()->ActiveSelf(); }
};

}  // namespace Velgra::Peeklet
