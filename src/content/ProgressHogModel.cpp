/*
 * Carries progress for one pack, passing each game mode on to its own entry, which in turn handles
 * the gameplay modes.
 */
#include "content/ProgressHogModel.h"

#include "content/HogModel.h"
#include "content/ModelLists.h"

namespace Velgra::Hog {

ProgressGameModel* ProgressHogModel::GetGame(std::string_view mode) {
  return FirstEntry(games, mode, [](const ProgressGameModel& g) -> const std::string& { return g.gameMode; });
}

const ProgressGameModel* ProgressHogModel::GetGame(std::string_view mode) const {
  return const_cast<ProgressHogModel*>(this)->GetGame(mode);
}

// Known game modes are merged in place and unknown ones are built by ProgressGameModel::From, so
// completed levels are kept when a pack grows.
void ProgressHogModel::Merge(const HogModel& hog) {
  MergeEntries(
      games, hog.games, [](const ProgressGameModel& e) -> const std::string& { return e.gameMode; },
      [](const GameModel& g) -> const std::string& { return g.mode; },
      [](ProgressGameModel& e, const GameModel& g) { e.Merge(g); }, ProgressGameModel::From);
}

ProgressHogModel ProgressHogModel::From(const HogModel& hog) {
  ProgressHogModel entry;
  entry.id = hog.id;
  for (const auto& g : hog.games) {
    // Null game modes are skipped, as they are in Merge.
    if (g) entry.games.push_back(ProgressGameModel::From(*g));
  }
  return entry;
}

}  // namespace Velgra::Hog
