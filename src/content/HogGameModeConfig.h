#pragma once
// Time limit and hints of one level.
#include "util/KObservable.h"

namespace Velgra::Hog {

class HogGameModeConfig {
 public:
  HogGameModeConfig(int time, int hints) : MaxTime(time), Hints(hints) {}

  int MaxTime;                              // whole seconds; Consts::UnlimitedTime for none
  Kibero::Generic::KObservable<int> Hints;  // Consts::UnlimitedHints for unlimited

  bool HasHints() const;
  bool IsUnlimitedHints() const;
  // True when a hint was available; a limited count goes down by one.
  bool UseHint();
};

}  // namespace Velgra::Hog
