#pragma once
// The player's completed levels, a tree that mirrors the catalogue. Pointers returned by the
// lookups stay valid while the tree lives (entries are only ever appended).
#include <deque>
#include <string_view>

#include "content/IHogSelection.h"
#include "content/ProgressHogModel.h"
#include "content/ReleaseModel.h"

namespace Velgra::Hog {

struct ProgressModel {
  std::deque<ProgressHogModel> progressHogs;

  // Merges every pack of release.AllHogs(): new entries start with false flags, known gameplay
  // entries only grow.
  void MergePatch(const ReleaseModel& release);

  ProgressHogModel* GetProgressHog(const HogModel& h);
  // The selected pack's entry for the selected game mode (g is not used).
  ProgressGameModel* GetProgressGame(const IHogSelection& s, const GameplayModel* g);
  ProgressGameplayModel* GetProgressGameplay(const IHogSelection& s, const GameplayModel* g);
  // False when the entry or the flag is missing.
  bool IsLevelDone(const IHogSelection& s, const GameplayModel* g, int lvlIdx);
  // Marks the selected level done. Content that has no entry yet (a pack repeated later in a
  // release) gets one, so a completion is never lost.
  void SetDoneLevel(const IHogSelection& s);

  // Entry of pack h, game mode g, gameplay mode gp: IsDone (false when missing).
  bool IsGameplayDone(const HogModel& h, const GameModel& g, const GameplayModel& gp);
  // Every gameplay mode of every game mode of h is done.
  bool IsHogDone(const HogModel& h);
};
PEEKLET_JSON_RECORD(ProgressModel, progressHogs)

}  // namespace Velgra::Hog
