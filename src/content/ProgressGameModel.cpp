#include "content/ProgressGameModel.h"

#include "content/GameModel.h"

namespace Velgra::Hog {

namespace {
ProgressGameplayModel NewGameplay(const GameplayModel& gp) {
  ProgressGameplayModel entry;
  entry.gameMode = gp.mode;
  entry.levels.assign(gp.levels.size(), false);
  return entry;
}
}  // namespace

ProgressGameplayModel* ProgressGameModel::GetGameplay(std::string_view mode) {
  for (auto& gp : gameplays) {
    if (gp.gameMode == mode) return &gp;
  }
  return nullptr;
}

const ProgressGameplayModel* ProgressGameModel::GetGameplay(std::string_view mode) const {
  return const_cast<ProgressGameModel*>(this)->GetGameplay(mode);
}

void ProgressGameModel::Merge(const GameModel& game) {
  for (const auto& gp : game.gamePlays) {
    if (!gp) continue;
    if (ProgressGameplayModel* entry = GetGameplay(gp->mode)) {
      entry->Grow(gp->levels.size());
    } else {
      gameplays.push_back(NewGameplay(*gp));
    }
  }
}

ProgressGameModel ProgressGameModel::From(const GameModel& game) {
  ProgressGameModel entry;
  entry.gameMode = game.mode;
  for (const auto& gp : game.gamePlays) {
    if (gp) entry.gameplays.push_back(NewGameplay(*gp));
  }
  return entry;
}

}  // namespace Velgra::Hog
