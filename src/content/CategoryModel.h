/*
 * Holds one category record exchanged as JSON; it counts as valid with an id and a name, even if
 * mode is empty.
 */
#pragma once
#include <memory>
#include <string>

#include "content/SharedRecordJson.h"

namespace Velgra::Hog {

struct CategoryModel {
  std::string id;
  std::string name;
  std::string mode;

  bool IsValid() const { return !id.empty() && !name.empty(); }
  bool Same(const CategoryModel& other) const { return id == other.id; }
};
PEEKLET_JSON_RECORD(CategoryModel, id, name, mode)

using CategoryPtr = std::shared_ptr<CategoryModel>;

}  // namespace Velgra::Hog
