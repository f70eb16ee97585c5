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
  std::string fg;  // picture drawn above the objects, transparent where they show; empty: none
  std::vector<HiddenObjectModel> items;

  bool HasItems() const { return !items.empty(); }
};
PEEKLET_JSON_RECORD(LevelModel, name, bg, fg, items)

using LevelPtr = std::shared_ptr<LevelModel>;

}  // namespace Velgra::Hog
