#include "content/ProgressHogModel.h"

#include "content/HogModel.h"

namespace Velgra::Hog {

ProgressGameModel* ProgressHogModel::GetGame(std::string_view mode) {
  for (auto& g : games) {
    if (g.gameMode == mode) return &g;
  }
  return nullptr;
}

const ProgressGameModel* ProgressHogModel::GetGame(std::string_view mode) const {
  return const_cast<ProgressHogModel*>(this)->GetGame(mode);
}

void ProgressHogModel::Merge(const HogModel& hog) {
  for (const auto& g : hog.games) {
    if (!g) continue;
    if (ProgressGameModel* entry = GetGame(g->mode)) {
      entry->Merge(*g);
    } else {
      games.push_back(ProgressGameModel::From(*g));
    }
  }
}

ProgressHogModel ProgressHogModel::From(const HogModel& hog) {
  ProgressHogModel entry;
  entry.id = hog.id;
  for (const auto& g : hog.games) {
    if (g) entry.games.push_back(ProgressGameModel::From(*g));
  }
  return entry;
}

}  // namespace Velgra::Hog
