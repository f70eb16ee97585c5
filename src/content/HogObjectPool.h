#pragma once
// The pictures of level backgrounds or pack thumbnails: built-in ones by resource name, and
// downloadable ones that are looked for in the data folder.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonRecord.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace Velgra::Hog {

struct HogObjectPool {
  std::string rootPath;
  // Resource folder of the built-in pictures; its last segment is also the server folder of the
  // downloadable ones.
  std::string resourcePath;
  std::vector<std::string> sprites;
  std::vector<std::string> urlSprites;

  // Built in (name with or without ".jpg"), or listed for download and in the data folder under
  // the name it was saved as (the name, or the name + ".jpg").
  bool CheckSpriteExists(std::string_view name) const;
  // The built-in picture, else the data-folder file (name, then name + ".jpg"); null when none.
  platform::TexturePtr GetTexture(std::string_view name) const;
  std::shared_ptr<platform::Sprite> GetSprite(std::string_view name) const;
  std::vector<std::string> AllSprites() const;

  // The pool in a data resource ("data/pools/backgrounds"); an empty pool when it is missing or
  // does not parse (logged).
  static std::shared_ptr<HogObjectPool> Load(std::string_view resource);

 private:
  // The built-in entry for name, or null.
  const std::string* BuiltIn(std::string_view name) const;
  // The data-folder file the picture was cached as, or "" when there is none.
  static std::string CachedFile(std::string_view name);
};
PEEKLET_JSON_RECORD(HogObjectPool, rootPath, resourcePath, sprites, urlSprites)

}  // namespace Velgra::Hog
