#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/CategoryModel.h"
#include "content/GameplayModel.h"
#include "content/SharedRecordJson.h"

namespace Velgra::Hog {

struct GameModel {
  std::string mode;
  std::vector<GameplayPtr> gamePlays;

  GameModel() = default;
  // Same mode as source, with one empty gameplay mode per gameplay mode of source. The category
  // is not used.
  GameModel(const CategoryModel& category, const GameModel& source);

  GameplayPtr GetGameplay(std::string_view gameplayMode) const;
  int TotalLevel() const;
  bool Same(const GameModel& other) const { return mode == other.mode; }
  void Merge(const GameModel& incoming, Tracer& tracer);
};
PEEKLET_JSON_RECORD(GameModel, mode, gamePlays)

using GamePtr = std::shared_ptr<GameModel>;

}  // namespace Velgra::Hog
