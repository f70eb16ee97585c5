/*
 * Looks up, counts and merges the gameplay modes of one game, matching them by their mode string.
 * Merging goes down through MergeShared into each matched gameplay mode, with one tracer passed
 * along.
 */
#include "content/GameModel.h"

#include "content/ModelLists.h"
#include "content/Tracer.h"

namespace Velgra::Hog {

GameModel::GameModel(const CategoryModel&, const GameModel& source) : mode(source.mode) {
  gamePlays.reserve(source.gamePlays.size());
  for (const auto& gp : source.gamePlays) {
    if (gp) gamePlays.push_back(std::make_shared<GameplayModel>(gp->mode));
  }
}

GameplayPtr GameModel::GetGameplay(std::string_view gameplayMode) const {
  return FirstShared(gamePlays, gameplayMode,
                     [](const GameplayModel& gp) -> const std::string& { return gp.mode; });
}

int GameModel::TotalLevel() const {
  int total = 0;
  for (const auto& gp : gamePlays) {
    // Counts list slots, so a null level still adds one.
    if (gp) total += static_cast<int>(gp->levels.size());
  }
  return total;
}

void GameModel::Merge(const GameModel& incoming, Tracer& tracer) {
  MergeShared(
      gamePlays, incoming.gamePlays, [](const GameplayModel& gp) -> const std::string& { return gp.mode; },
      [&tracer](GameplayModel& mine, const GameplayModel& gp) {
        // Set before going down, so the tracer names the gameplay mode whose levels are being
        // merged.
        tracer.GameplayMode = mine.mode;
        mine.Merge(gp, tracer);
      });
}

}  // namespace Velgra::Hog
