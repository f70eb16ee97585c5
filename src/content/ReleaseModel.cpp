/*
 * Flattens the patches of a release into plain lists in patch order, skipping null patches and
 * null entries; the category filter works on the deduplicated pack list, so a repeated pack is
 * judged by its first occurrence alone.
 */
#include "content/ReleaseModel.h"

#include <unordered_set>

namespace Velgra::Hog {

std::vector<HogPtr> ReleaseModel::AllHogs() const {
  std::vector<HogPtr> all;
  std::unordered_set<std::string> seen;
  for (const auto& patch : patches) {
    if (!patch) continue;
    for (const auto& hog : patch->hogs) {
      // The null test has to come first because the insert reads hog->id; second is false for an
      // id already seen.
      if (hog && seen.insert(hog->id).second) all.push_back(hog);
    }
  }
  return all;
}

std::vector<CategoryPtr> ReleaseModel::AllCategories() const {
  std::vector<CategoryPtr> all;
  for (const auto& patch : patches) {
    if (!patch) continue;
    for (const auto& c : patch->categories) {
      if (c) all.push_back(c);
    }
  }
  return all;
}

std::vector<HogPtr> ReleaseModel::AllHogsByCategory(std::string_view catId) const {
  std::vector<HogPtr> out;
  for (auto& hog : AllHogs()) {
    if (hog->category == catId) out.push_back(std::move(hog));
  }
  return out;
}

}  // namespace Velgra::Hog
