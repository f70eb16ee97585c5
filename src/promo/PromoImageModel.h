#pragma once
// One picture of a promoted app: its path below the catalogue's baseUrl, its role ("thumb",
// "icon", others carried) and its version. Cached flat in the data folder as "<ver>_<name>".
#include <string>
#include <string_view>

#include "platform/json/JsonRecord.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace Kibero::Promo {

struct PromoImageModel {
  std::string id;
  std::string type;
  int ver = 1;

  PromoImageModel() = default;
  explicit PromoImageModel(std::string id_) : id(std::move(id_)) {}

  // "<ver>_<last segment of id>", reduced to a plain file name.
  std::string Filename() const;
  // Full path of the cached file in the data folder; empty when the name is unusable.
  std::string FilePath() const;
  bool FileExists() const;
  // The cached file decoded; null when it is missing or no picture.
  platform::TexturePtr Texture() const;
  platform::SpritePtr Sprite() const;
};
PEEKLET_JSON_RECORD(PromoImageModel, id, type, ver)

}  // namespace Kibero::Promo
