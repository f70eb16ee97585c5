/*
 * Records which levels are done in a tree of pack, game mode, gameplay mode and level flag.
 * MergePatch fits the tree to a release, SetDoneLevel writes a flag for the current selection, and
 * the other methods look entries up. Lookups create nothing: a missing entry reads as not done.
 */
#include "content/ProgressModel.h"

#include <unordered_map>

#include "content/ModelLists.h"

namespace Velgra::Hog {

void ProgressModel::MergePatch(const ReleaseModel& release) {
  // The keys view the ids inside the entries, so entries must not move or change id while this map
  // is in use.
  std::unordered_map<std::string_view, ProgressHogModel*> byId;
  for (auto& entry : progressHogs) byId.emplace(entry.id, &entry);
  for (const auto& hog : release.AllHogs()) {
    if (auto it = byId.find(hog->id); it != byId.end()) {
      it->second->Merge(*hog);
    } else {
      ProgressHogModel& added = progressHogs.emplace_back(ProgressHogModel::From(*hog));
      // Indexed at once, so a second pack with the same id in this release merges into the new
      // entry instead of adding another.
      byId.emplace(added.id, &added);
    }
  }
}

ProgressHogModel* ProgressModel::GetProgressHog(const HogModel& h) {
  return FirstEntry(progressHogs, h.id, [](const ProgressHogModel& e) -> const std::string& { return e.id; });
}

ProgressGameModel* ProgressModel::GetProgressGame(const IHogSelection& s, const GameplayModel*) {
  const HogPtr hog = s.SelectedHog();
  const GamePtr game = s.SelectedGame();
  if (!hog || !game) return nullptr;
  ProgressHogModel* entry = GetProgressHog(*hog);
  return entry ? entry->GetGame(game->mode) : nullptr;
}

ProgressGameplayModel* ProgressModel::GetProgressGameplay(const IHogSelection& s, const GameplayModel* g) {
  if (!g) return nullptr;
  ProgressGameModel* game = GetProgressGame(s, g);
  return game ? game->GetGameplay(g->mode) : nullptr;
}

bool ProgressModel::IsLevelDone(const IHogSelection& s, const GameplayModel* g, int lvlIdx) {
  const ProgressGameplayModel* gp = GetProgressGameplay(s, g);
  // An index outside the stored flags reads as not done.
  if (!gp || lvlIdx < 0 || static_cast<std::size_t>(lvlIdx) >= gp->levels.size()) return false;
  return gp->levels[static_cast<std::size_t>(lvlIdx)];
}

void ProgressModel::SetDoneLevel(const IHogSelection& s) {
  const HogPtr hog = s.SelectedHog();
  const GamePtr game = s.SelectedGame();
  const GameplayPtr gameplay = s.SelectedGameplay();
  const int index = s.SelectedLevelIndex();
  // An incomplete selection or negative index changes nothing; cast to size_t, a negative index
  // would become huge.
  if (!hog || !game || !gameplay || index < 0) return;

  ProgressHogModel* hogEntry = GetProgressHog(*hog);
  // Missing entries are created on each tier, so a level can be marked done before any merge has
  // added its pack.
  if (!hogEntry) {
    hogEntry = &progressHogs.emplace_back();
    hogEntry->id = hog->id;
  }
  ProgressGameModel* gameEntry = hogEntry->GetGame(game->mode);
  if (!gameEntry) {
    gameEntry = &hogEntry->games.emplace_back();
    gameEntry->gameMode = game->mode;
  }
  ProgressGameplayModel* gpEntry = gameEntry->GetGameplay(gameplay->mode);
  if (!gpEntry) {
    gpEntry = &gameEntry->gameplays.emplace_back();
    gpEntry->gameMode = gameplay->mode;
  }
  const auto flag = static_cast<std::size_t>(index);
  // Guarantees that the flag exists before it is set: with 5 levels, index 2 gives at least 5
  // flags and index 7 gives 8.
  gpEntry->Grow(std::max(gameplay->levels.size(), flag + 1));
  gpEntry->levels[flag] = true;
}

bool ProgressModel::IsGameplayDone(const HogModel& h, const GameModel& g, const GameplayModel& gp) {
  ProgressHogModel* hogEntry = GetProgressHog(h);
  ProgressGameModel* gameEntry = hogEntry ? hogEntry->GetGame(g.mode) : nullptr;
  ProgressGameplayModel* gpEntry = gameEntry ? gameEntry->GetGameplay(gp.mode) : nullptr;
  return gpEntry && gpEntry->IsDone();
}

// Walks the catalogue's modes rather than the stored ones, so a mode without a progress entry
// makes the pack unfinished. A pack without modes counts as done.
bool ProgressModel::IsHogDone(const HogModel& h) {
  for (const auto& g : h.games) {
    if (!g) continue;
    for (const auto& gp : g->gamePlays) {
      if (gp && !IsGameplayDone(h, *g, *gp)) return false;
    }
  }
  return true;
}

}  // namespace Velgra::Hog
