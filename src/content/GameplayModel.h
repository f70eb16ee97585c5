#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/LevelModel.h"
#include "content/SharedRecordJson.h"

namespace Velgra::Hog {

struct Tracer;

struct GameplayModel {
  std::string mode;
  std::vector<LevelPtr> levels;

  GameplayModel() = default;
  explicit GameplayModel(std::string mode_) : mode(std::move(mode_)) {}

  bool Same(const GameplayModel& other) const { return mode == other.mode; }
  // Levels match by position: the first ones take the incoming bg and items (keeping their name),
  // the rest are appended.
  void Merge(const GameplayModel& incoming, Tracer& tracer);
};
PEEKLET_JSON_RECORD(GameplayModel, mode, levels)

using GameplayPtr = std::shared_ptr<GameplayModel>;

}  // namespace Velgra::Hog
