/*
 * Accepts a patch only if no pack is null or has invalid levels.
 */
#include "content/PatchModel.h"

#include <algorithm>

namespace Velgra::Hog {

bool PatchModel::IsValid() const {
  return std::all_of(hogs.begin(), hogs.end(), [](const HogPtr& h) { return h && h->AllLevelsValid(); });
}

}  // namespace Velgra::Hog
