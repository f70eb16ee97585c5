#pragma once
// The top level of a catalogue file (built-in or downloaded).
#include <string_view>
#include <vector>

#include "content/PatchModel.h"

namespace Velgra::Hog {

struct ReleaseModel {
  std::vector<PatchPtr> patches;

  // Packs of all patches in order, first pack of each id only.
  std::vector<HogPtr> AllHogs() const;
  // Categories of all patches in order, duplicates kept.
  std::vector<CategoryPtr> AllCategories() const;
  std::vector<HogPtr> AllHogsByCategory(std::string_view catId) const;
};
PEEKLET_JSON_RECORD(ReleaseModel, patches)

}  // namespace Velgra::Hog
