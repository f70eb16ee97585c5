/*
 * Derives the flat cache name of a picture from its version and id; the path, existence check,
 * texture and sprite all start from that one name, so they agree on the file.
 */
#include "promo/PromoImageModel.h"

#include "content/CachedPicture.h"
#include "content/ImageDownloader.h"
#include "platform/io/DataFolder.h"
#include "util/TextureExt.h"

namespace Kibero::Promo {

std::string PromoImageModel::Filename() const {
  // An id "apps/cat/icon.png" with ver 3 gives "3_icon.png"; without a slash the whole id is used.
  // A raised ver therefore looks for a new file. A name CacheName turns down becomes "", which the
  // callers treat as no picture.
  const std::size_t slash = id.rfind('/');
  std::string_view last =
      slash == std::string::npos ? std::string_view(id) : std::string_view(id).substr(slash + 1);
  return ImageDownloader::CacheName(std::to_string(ver) + "_" + std::string(last)).value_or("");
}

std::string PromoImageModel::FilePath() const {
  const std::string name = Filename();
  if (name.empty()) return {};
  auto path = platform::DataFolder::PathOf(name);
  return path ? path->string() : std::string();
}

bool PromoImageModel::FileExists() const {
  const std::string name = Filename();
  return !name.empty() && CachedPicture::Usable(name);
}

platform::TexturePtr PromoImageModel::Texture() const {
  const std::string name = Filename();
  return name.empty() ? nullptr : CachedPicture::Open(name);
}

platform::SpritePtr PromoImageModel::Sprite() const { return TextureExt::ToSprite(Texture()); }

}  // namespace Kibero::Promo
