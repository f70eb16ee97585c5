#pragma once
// One app and one of its pictures, as a controller shows it: the picture's sprite and the store
// link for the running platform.
#include <string>

#include "promo/PromoImageModel.h"
#include "promo/PromoModel.h"
#include "util/PlatformBasedString.h"

namespace Kibero::Promo {

class PromoLinkModel {
 public:
  PromoLinkModel(const PromoModel& model, const PromoImageModel& imageModel)
      : Model(model), ImageModel(imageModel), _url(model.iosUrl, model.googleUrl, model.amazonUrl) {}

  PromoModel Model;
  PromoImageModel ImageModel;

  // Decoded from the cache on first use; null when the picture is not there.
  platform::SpritePtr Sprite() const;
  const std::string& Link() const { return _url.Get(); }

 private:
  PlatformBasedString _url;
  mutable platform::SpritePtr _sprite;
  mutable bool _spriteLoaded = false;
};

}  // namespace Kibero::Promo
