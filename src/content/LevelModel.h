/*
 * Describes one level as read from JSON: its name, its background's name and its hidden objects,
 * shared between holders through LevelPtr.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/HiddenObjectModel.h"
#include "content/SharedRecordJson.h"

namespace Velgra::Hog {

struct LevelModel {
  std::string name;
  std::string bg;
  std::vector<HiddenObjectModel> items;

  bool HasItems() const { return !items.empty(); }
};
PEEKLET_JSON_RECORD(LevelModel, name, bg, items)

using LevelPtr = std::shared_ptr<LevelModel>;

}  // namespace Velgra::Hog
