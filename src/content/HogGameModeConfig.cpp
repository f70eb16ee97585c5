/*
 * Derives the hint state from the Hints value; UseHint reads it before publishing the decrement,
 * so spending the last hint returns true.
 */
#include "content/HogGameModeConfig.h"

#include "content/Consts.h"

namespace Velgra::Hog {

bool HogGameModeConfig::HasHints() const { return Hints.Value() > 0 || IsUnlimitedHints(); }

bool HogGameModeConfig::IsUnlimitedHints() const { return Hints.Value() == Consts::UnlimitedHints; }

bool HogGameModeConfig::UseHint() {
  const bool had = HasHints();
  if (Hints.Value() > 0) Hints.Next(Hints.Value() - 1);
  return had;
}

}  // namespace Velgra::Hog
