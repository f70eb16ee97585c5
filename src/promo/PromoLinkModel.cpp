#include "promo/PromoLinkModel.h"

namespace Kibero::Promo {

platform::SpritePtr PromoLinkModel::Sprite() const {
  if (!_spriteLoaded) {
    _sprite = ImageModel.Sprite();
    _spriteLoaded = _sprite != nullptr;  // a picture that arrives later is picked up then
  }
  return _sprite;
}

}  // namespace Kibero::Promo
