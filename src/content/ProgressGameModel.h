#pragma once
#include <deque>
#include <string>
#include <string_view>

#include "content/ProgressGameplayModel.h"

namespace Velgra::Hog {

struct GameModel;

struct ProgressGameModel {
  std::string gameMode;
  // A deque, so entries stay where they are while new ones are appended.
  std::deque<ProgressGameplayModel> gameplays;

  ProgressGameplayModel* GetGameplay(std::string_view mode);
  const ProgressGameplayModel* GetGameplay(std::string_view mode) const;
  // Grows known gameplay entries to the game mode's level counts and appends new ones.
  void Merge(const GameModel& game);
  static ProgressGameModel From(const GameModel& game);
};
PEEKLET_JSON_RECORD(ProgressGameModel, gameMode, gameplays)

}  // namespace Velgra::Hog
