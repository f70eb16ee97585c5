/*
 * Folds releases into one catalogue. A release hands on its patches in order, and each patch hands
 * on its categories and packs, where a lookup by id decides whether a record is appended. Null
 * records are skipped at each level.
 */
#include "content/AppModel.h"

#include "content/ModelLists.h"
#include "content/Tracer.h"

namespace Velgra::Hog {

std::vector<HogPtr> AppModel::GetHogs(std::string_view catId) const {
  std::vector<HogPtr> out;
  for (const auto& h : hogs) {
    if (h && h->category == catId) out.push_back(h);
  }
  return out;
}

void AppModel::MergeCategory(const CategoryPtr& category) {
  if (!category) return;
  if (!m_categoryIndex.Find(categories, category->id,
                            [](const CategoryModel& c) -> const std::string& { return c.id; })) {
    categories.push_back(category);
  }
}

void AppModel::MergeHog(const HogPtr& hog) {
  if (!hog) return;
  if (const std::size_t* at =
          m_hogIndex.Find(hogs, hog->id, [](const HogModel& h) -> const std::string& { return h.id; })) {
    // Holding its own pointer keeps the pack alive through the merge, whatever happens to the
    // list.
    HogPtr same = hogs[*at];
    Tracer tracer{this, hog, {}, {}};
    same->Merge(*hog, tracer);
  } else {
    // The patch and the catalogue now share this object, so later merges into it show in both.
    hogs.push_back(hog);
  }
}

void AppModel::MergePatch(const PatchModel& patch) {
  for (const auto& c : patch.categories) MergeCategory(c);
  for (const auto& h : patch.hogs) MergeHog(h);
}

void AppModel::MergeRelease(const ReleaseModel& release) {
  for (const auto& p : release.patches) {
    if (p) MergePatch(*p);
  }
}

}  // namespace Velgra::Hog
