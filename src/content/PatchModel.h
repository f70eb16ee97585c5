#pragma once
#include <map>
#include <string>
#include <vector>

#include "content/CategoryModel.h"
#include "content/HogModel.h"

namespace Velgra::Hog {

struct PatchModel {
  std::vector<CategoryPtr> categories;
  std::vector<HogPtr> hogs;
  // Optional: words of objects in other languages, language -> catalogue name -> word.
  std::map<std::string, std::map<std::string, std::string>> words;

  // Every pack has levels and every level has objects (a patch without packs is valid).
  bool IsValid() const;
};
PEEKLET_JSON_RECORD(PatchModel, categories, hogs, words)

using PatchPtr = std::shared_ptr<PatchModel>;

}  // namespace Velgra::Hog
