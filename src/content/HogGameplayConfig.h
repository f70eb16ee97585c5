#pragma once
// Score of one level.
#include "util/KObservable.h"

namespace Velgra::Hog {

class HogGameplayConfig {
 public:
  explicit HogGameplayConfig(int score) : ScorePerItem(score) {}

  int ScorePerItem;
  Kibero::Generic::KObservable<int> TotalScore{0};

  bool HasScore() const { return ScorePerItem > 0; }
  // Adds one object's points (double for a bonus object), publishes and returns the new total.
  int AddScore(bool isBonus = false);
};

}  // namespace Velgra::Hog
