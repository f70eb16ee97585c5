/*
 * Loads textures from data files, saves them as PNG and wraps them in sprites.
 */
#include "util/TextureExt.h"

#include <string>

#include "platform/image/ImageCodec.h"
#include "platform/io/DataFolder.h"
#include "platform/render/TextureCache.h"

namespace Kibero {

bool TextureExt::TextureExists(std::string_view filename, platform::TexturePtr& t) {
  // Cleared first, so a missing file never leaves the caller's old texture in t.
  t = nullptr;
  if (!platform::DataFolder::Exists(filename)) return false;
  t = ToTexture2D(filename);
  // True reports that the file exists; t holds whatever the load returned.
  return true;
}

platform::TexturePtr TextureExt::ToTexture2D(std::string_view filePath) {
  return platform::TextureCache::DataFile(filePath);
}

bool TextureExt::SaveTexture(const platform::TexturePtr& t, std::string_view filename) {
  if (!t) return false;
  auto png = platform::EncodePng(t->Pixels());
  // A failed encoding returns false before anything is written.
  return png && platform::DataFolder::WriteBytes(filename, *png);
}

platform::SpritePtr TextureExt::ToSprite(const platform::TexturePtr& texture) {
  return platform::Sprite::FromTexture(texture);  // centre pivot
}

}  // namespace Kibero
