#pragma once
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace Velgra::Hog {

struct GameplayModel;

// Completion flags of one gameplay mode, one per level by position. The key "gameMode" carries the
// gameplay mode.
struct ProgressGameplayModel {
  std::string gameMode;
  std::vector<bool> levels;

  int DoneLevelCount() const;
  // Fraction 0..1; NaN for a gameplay mode without levels.
  float DonePercentage() const;
  bool IsDone() const { return DoneLevelCount() == static_cast<int>(levels.size()); }
  // First false flag; 0 when there is none.
  int LastIncompleteLevelIdx() const;
  bool Same(const GameplayModel& gp) const;
  // Appends false flags up to levelCount; never removes or resets one.
  void Grow(std::size_t levelCount);
};
PEEKLET_JSON_RECORD(ProgressGameplayModel, gameMode, levels)

}  // namespace Velgra::Hog
