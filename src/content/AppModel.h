#pragma once
// The merged catalogue: one category per id (first arrival wins), one pack per id (later arrivals
// merged into it). Incoming records are shared, not copied.
#include <string_view>
#include <vector>

#include "content/ModelLists.h"
#include "content/ReleaseModel.h"

namespace Velgra::Hog {

struct AppModel {
  std::vector<CategoryPtr> categories;
  std::vector<HogPtr> hogs;

  std::vector<HogPtr> GetHogs(std::string_view catId) const;

  void MergeCategory(const CategoryPtr& category);
  void MergeHog(const HogPtr& hog);
  // Categories first, then packs.
  void MergePatch(const PatchModel& patch);
  void MergeRelease(const ReleaseModel& release);

 private:
  KeyIndex m_categoryIndex;  // merges look ids up here, so building the catalogue is linear
  KeyIndex m_hogIndex;
};
PEEKLET_JSON_RECORD(AppModel, categories, hogs)

}  // namespace Velgra::Hog
