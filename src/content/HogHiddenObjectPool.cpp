/*
 * Maps object names to picture names and picture names to sprites. A lookup by name or by picture
 * scans the entries in order, and GetSprite and PickRandom then hand the picture name to
 * LoadPicture, which searches the folders. Nothing is stored on the way, so the pool stays
 * unchanged unless a caller edits its lists.
 */
#include "content/HogHiddenObjectPool.h"

#include <algorithm>

#include "content/DataAsset.h"
#include "platform/res/Resources.h"
#include "util/Assert.h"
#include "util/MathExtensions.h"

namespace Velgra::Hog {

// Duplicates are checked by name within this entry alone; another entry may list the same picture.
bool HogHiddenObjectPool::HiddenObjectSprite::AddSprite(const platform::Sprite& sprite) {
  if (std::find(sprites.begin(), sprites.end(), sprite.Name()) != sprites.end()) return false;
  sprites.push_back(sprite.Name());
  return true;
}

const HogHiddenObjectPool::HiddenObjectSprite* HogHiddenObjectPool::GetSpriteDataByName(
    std::string_view name) const {
  for (const auto& entry : sprites)
    if (entry.name == name) return &entry;
  return nullptr;
}

// A picture listed under several names yields the first such entry. The pointer refers into
// sprites and is valid only until that vector changes.
const HogHiddenObjectPool::HiddenObjectSprite* HogHiddenObjectPool::GetSpriteDataByFilename(
    std::string_view filename) const {
  for (const auto& entry : sprites)
    if (std::find(entry.sprites.begin(), entry.sprites.end(), filename) != entry.sprites.end()) return &entry;
  return nullptr;
}

// Folder order is priority: the first folder that resolves the name as .png or .jpg decides the
// result, and later folders are not tried even if loading gives nothing.
std::shared_ptr<platform::Sprite> HogHiddenObjectPool::LoadPicture(std::string_view pictureName) const {
  for (const FilePath& folder : filePaths) {
    const std::string resource = folder.resourcePath + "/" + std::string(pictureName);
    if (platform::Resources::Resolve(resource, {".png", ".jpg"})) return platform::Sprite::Load(resource);
  }
  return nullptr;
}

std::shared_ptr<platform::Sprite> HogHiddenObjectPool::GetSprite(std::string_view name,
                                                                 std::string_view filename,
                                                                 bool shouldAssert) const {
  const HiddenObjectSprite* entry = GetSpriteDataByName(name);
  if (!entry) {
    if (shouldAssert)
      Kibero::Assert::Null(static_cast<const HiddenObjectSprite*>(nullptr),
                           "cant find sprite from HiddenObjectPool with name=" + std::string(name));
    return nullptr;
  }
  // A known name with an unlisted picture gives null without a report, whatever shouldAssert says.
  if (std::find(entry->sprites.begin(), entry->sprites.end(), filename) == entry->sprites.end())
    return nullptr;
  return LoadPicture(filename);
}

// Draws an entry first and a picture second, so an entry with many pictures is not favoured. Both
// draws index with the result directly and rely on the upper bound being exclusive.
HogHiddenObjectPool::SpriteData HogHiddenObjectPool::PickRandom() const {
  if (sprites.empty()) return {};
  const auto& entry = sprites[static_cast<std::size_t>(
      Kibero::MathExtensions::RandomBetween(0, static_cast<int>(sprites.size())))];
  if (entry.sprites.empty()) return {entry.name, nullptr};
  const auto& picture = entry.sprites[static_cast<std::size_t>(
      Kibero::MathExtensions::RandomBetween(0, static_cast<int>(entry.sprites.size())))];
  return {entry.name, LoadPicture(picture)};
}

std::shared_ptr<HogHiddenObjectPool> HogHiddenObjectPool::Load(std::string_view resource) {
  return LoadDataAsset<HogHiddenObjectPool>(resource, "hidden-object pool");
}

}  // namespace Velgra::Hog
