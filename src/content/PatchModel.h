#pragma once
#include <vector>

#include "content/CategoryModel.h"
#include "content/HogModel.h"

namespace Velgra::Hog {

struct PatchModel {
  std::vector<CategoryPtr> categories;
  std::vector<HogPtr> hogs;

  // Every pack has levels and every level has objects (a patch without packs is valid).
  bool IsValid() const;
};
PEEKLET_JSON_RECORD(PatchModel, categories, hogs)

using PatchPtr = std::shared_ptr<PatchModel>;

}  // namespace Velgra::Hog
