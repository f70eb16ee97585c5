/*
 * Adds and publishes points: at 10 per item, a bonus turns 30 into 50.
 */
#include "content/HogGameplayConfig.h"

namespace Velgra::Hog {

int HogGameplayConfig::AddScore(bool isBonus) {
  const int total = TotalScore.Value() + ScorePerItem * (isBonus ? 2 : 1);
  TotalScore.Next(total);
  return total;
}

}  // namespace Velgra::Hog
