/*
 * Finds a picture by name, first among the built-in entries and then among the files cached in the
 * data folder. BuiltIn and CachedFile do the matching, and both CheckSpriteExists and GetTexture
 * rest on them. Looking up a cached name can delete its file, since the usability check removes
 * bad ones.
 */
#include "content/HogObjectPool.h"

#include <algorithm>

#include "content/CachedPicture.h"
#include "content/DataAsset.h"
#include "content/ImageDownloader.h"
#include "platform/io/DataFolder.h"
#include "platform/render/TextureCache.h"
#include "util/Texts.h"

namespace Velgra::Hog {

namespace {

std::string WithoutJpg(std::string_view name) {
  std::string out(name);
  // Removes each ".jpg", not just a final one, and searches from the start again: "a.jpg.jpg"
  // becomes "a".
  for (auto at = out.find(".jpg"); at != std::string::npos; at = out.find(".jpg")) out.erase(at, 4);
  return out;
}

bool Contains(const std::vector<std::string>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

const std::string* HogObjectPool::BuiltIn(std::string_view name) const {
  for (const std::string& entry : sprites) {
    // An exact match anywhere in the list wins over a bare one. With only "park" listed,
    // "park.jpg" is found by the second loop. The pointer returned is into sprites, so it lasts
    // only while that list is unchanged.
    if (entry == name) return &entry;
  }
  const std::string bare = WithoutJpg(name);
  for (const std::string& entry : sprites) {
    if (entry == bare) return &entry;
  }
  return nullptr;
}

std::string HogObjectPool::CachedFile(std::string_view name) {
  // the same name the image downloader saves under
  const auto file = Kibero::ImageDownloader::CacheName(name);
  if (!file) return {};
  if (Kibero::CachedPicture::Usable(*file)) return *file;
  // The second try is for a name given without its extension: "park" may be cached as "park.jpg".
  if (file->find(".jpg") == std::string::npos && Kibero::CachedPicture::Usable(*file + ".jpg"))
    return *file + ".jpg";
  return {};
}

bool HogObjectPool::CheckSpriteExists(std::string_view name) const {
  if (BuiltIn(name)) return true;
  // The list is tested first, so an unlisted name touches no file.
  return Contains(urlSprites, name) && !CachedFile(name).empty();
}

platform::TexturePtr HogObjectPool::GetTexture(std::string_view name) const {
  // a built-in picture with words in it (a pack's name) may have its own in the current language
  if (const std::string* entry = BuiltIn(name))
    return platform::Texture::Load(
        Kibero::Texts::LocalResource(resourcePath + "/" + *entry, {".png", ".jpg"}));
  const std::string file = CachedFile(name);
  return file.empty() ? nullptr : Kibero::CachedPicture::Open(file);
}

std::shared_ptr<platform::Sprite> HogObjectPool::GetSprite(std::string_view name) const {
  platform::TexturePtr texture = GetTexture(name);
  return texture ? platform::Sprite::FromTexture(std::move(texture), std::string(name)) : nullptr;
}

std::vector<std::string> HogObjectPool::AllSprites() const {
  std::vector<std::string> all = sprites;
  // A name in both lists appears twice.
  all.insert(all.end(), urlSprites.begin(), urlSprites.end());
  return all;
}

std::shared_ptr<HogObjectPool> HogObjectPool::Load(std::string_view resource) {
  return LoadDataAsset<HogObjectPool>(resource, "picture pool");
}

}  // namespace Velgra::Hog
