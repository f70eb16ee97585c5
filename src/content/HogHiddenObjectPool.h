#pragma once
// The pictures of the hidden objects, by object name: each name lists the picture names a level
// may pick (HiddenObjectModel::img), found in the first listed resource folder that has them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/HiddenObjectModel.h"
#include "platform/json/JsonRecord.h"
#include "platform/render/Sprite.h"

namespace Velgra::Hog {

struct HogHiddenObjectPool {
  struct FilePath {
    std::string fullPath;
    std::string resourcePath;
  };
  struct HiddenObjectSprite {
    std::string name;
    std::vector<std::string> sprites;

    HiddenObjectSprite() = default;
    HiddenObjectSprite(std::string name_, std::string spriteName)
        : name(std::move(name_)), sprites{std::move(spriteName)} {}
    // Appends the picture name unless it is there; true when appended.
    bool AddSprite(const platform::Sprite& sprite);
  };
  struct SpriteData {
    std::string Name;
    std::shared_ptr<platform::Sprite> Sprite;
  };

  std::vector<FilePath> filePaths;
  std::vector<HiddenObjectSprite> sprites;

  const HiddenObjectSprite* GetSpriteDataByName(std::string_view name) const;
  const HiddenObjectSprite* GetSpriteDataByFilename(std::string_view filename) const;
  // Null when the name, its picture or the picture's resource is missing (a missing name is
  // reported through the assertion hook when shouldAssert).
  std::shared_ptr<platform::Sprite> GetSprite(std::string_view name, std::string_view filename,
                                              bool shouldAssert = true) const;
  std::shared_ptr<platform::Sprite> GetSprite(const HiddenObjectModel& model) const {
    return GetSprite(model.name, model.img, true);
  }
  // A random entry and a random picture of it; empty when the pool is empty.
  SpriteData PickRandom() const;

  static std::shared_ptr<HogHiddenObjectPool> Load(std::string_view resource);

 private:
  std::shared_ptr<platform::Sprite> LoadPicture(std::string_view pictureName) const;
};
PEEKLET_JSON_RECORD(HogHiddenObjectPool::FilePath, fullPath, resourcePath)
PEEKLET_JSON_RECORD(HogHiddenObjectPool::HiddenObjectSprite, name, sprites)
PEEKLET_JSON_RECORD(HogHiddenObjectPool, filePaths, sprites)

}  // namespace Velgra::Hog
