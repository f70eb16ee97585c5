#pragma once
// The categories that exist before any catalogue is read (and game modes that no rule reads).
#include <memory>
#include <string_view>
#include <vector>

#include "content/CategoryModel.h"
#include "content/DataAsset.h"
#include "content/GameModel.h"

namespace Velgra::Hog {

struct VGHogModelMapping {
  std::vector<CategoryPtr> localCategories;
  std::vector<GamePtr> gameModes;

  const std::vector<CategoryPtr>& Categories() const { return localCategories; }

  static std::shared_ptr<VGHogModelMapping> Load(std::string_view resource) {
    return LoadDataAsset<VGHogModelMapping>(resource, "model mapping");
  }
};
PEEKLET_JSON_RECORD(VGHogModelMapping, localCategories, gameModes)

}  // namespace Velgra::Hog
