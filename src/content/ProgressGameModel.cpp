/*
 * Keeps the completion flags of one game mode in step with the catalogue, matching gameplay
 * entries by mode.
 */
#include "content/ProgressGameModel.h"

#include "content/GameModel.h"
#include "content/ModelLists.h"

namespace Velgra::Hog {

namespace {
ProgressGameplayModel NewGameplay(const GameplayModel& gp) {
  ProgressGameplayModel entry;
  entry.gameMode = gp.mode;
  // One flag per level, all starting as not done.
  entry.levels.assign(gp.levels.size(), false);
  return entry;
}
}  // namespace

ProgressGameplayModel* ProgressGameModel::GetGameplay(std::string_view mode) {
  return FirstEntry(gameplays, mode,
                    [](const ProgressGameplayModel& gp) -> const std::string& { return gp.gameMode; });
}

// Borrows the non-const lookup, which must therefore never write: the object may really be const.
const ProgressGameplayModel* ProgressGameModel::GetGameplay(std::string_view mode) const {
  return const_cast<ProgressGameModel*>(this)->GetGameplay(mode);
}

// Flags already set survive: an entry with 3 flags merged with 5 levels keeps its 3 and gains 2
// false ones.
void ProgressGameModel::Merge(const GameModel& game) {
  MergeEntries(
      gameplays, game.gamePlays,
      [](const ProgressGameplayModel& e) -> const std::string& { return e.gameMode; },
      [](const GameplayModel& gp) -> const std::string& { return gp.mode; },
      [](ProgressGameplayModel& e, const GameplayModel& gp) { e.Grow(gp.levels.size()); }, NewGameplay);
}

ProgressGameModel ProgressGameModel::From(const GameModel& game) {
  ProgressGameModel entry;
  entry.gameMode = game.mode;
  for (const auto& gp : game.gamePlays) {
    // Null gameplay modes in the catalogue get no entry.
    if (gp) entry.gameplays.push_back(NewGameplay(*gp));
  }
  return entry;
}

}  // namespace Velgra::Hog
