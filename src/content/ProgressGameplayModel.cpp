/*
 * Answers completion questions by scanning the level flags, whose count is the total that progress
 * is measured against.
 */
#include "content/ProgressGameplayModel.h"

#include <algorithm>

#include "content/GameplayModel.h"

namespace Velgra::Hog {

int ProgressGameplayModel::DoneLevelCount() const {
  return static_cast<int>(std::count(levels.begin(), levels.end(), true));
}

// Converted before dividing, so 3 of 4 gives 0.75 rather than 0.
float ProgressGameplayModel::DonePercentage() const {
  return static_cast<float>(DoneLevelCount()) / static_cast<float>(levels.size());
}

// Flags true, false, true, false give 1, the earliest gap.
int ProgressGameplayModel::LastIncompleteLevelIdx() const {
  auto it = std::find(levels.begin(), levels.end(), false);
  return it == levels.end() ? 0 : static_cast<int>(it - levels.begin());
}

bool ProgressGameplayModel::Same(const GameplayModel& gp) const { return gameMode == gp.mode; }

void ProgressGameplayModel::Grow(std::size_t levelCount) {
  if (levels.size() < levelCount) levels.resize(levelCount, false);
}

}  // namespace Velgra::Hog
