#pragma once
// What the progress questions need of the content system: the current selection.
#include "content/GameModel.h"
#include "content/GameplayModel.h"
#include "content/HogModel.h"

namespace Velgra::Hog {

class IHogSelection {
 public:
  virtual ~IHogSelection() = default;
  virtual HogPtr SelectedHog() const = 0;
  virtual GamePtr SelectedGame() const = 0;
  virtual GameplayPtr SelectedGameplay() const = 0;
  virtual int SelectedLevelIndex() const = 0;
};

}  // namespace Velgra::Hog
