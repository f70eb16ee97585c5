/*
 * Turns a picture's id and version into a cache file name, then checks for and decodes that file.
 * Everything else here rests on Filename, whose empty result counts as no file.
 */
#include "promo/PromoImageModel.h"

#include "content/ImageDownloader.h"
#include "platform/io/DataFolder.h"
#include "util/TextureExt.h"

namespace Kibero::Promo {

std::string PromoImageModel::Filename() const {
  const std::size_t slash = id.rfind('/');
  // Only the last segment counts: "a/b.png" and "c/b.png", both at ver 2, both pass "2_b.png" to
  // CacheName.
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
  return !name.empty() && platform::DataFolder::Exists(name);
}

platform::TexturePtr PromoImageModel::Texture() const {
  // No result is kept here, so each call looks for the file again.
  if (!FileExists()) return nullptr;
  return TextureExt::ToTexture2D(Filename());
}

platform::SpritePtr PromoImageModel::Sprite() const { return TextureExt::ToSprite(Texture()); }

}  // namespace Kibero::Promo
