#include "content/GameplayModel.h"

#include "content/Tracer.h"

namespace Velgra::Hog {

void GameplayModel::Merge(const GameplayModel& incoming, Tracer&) {
  // By index: merging a gameplay mode into itself must not grow the list it walks.
  const std::size_t count = incoming.levels.size();
  for (std::size_t i = 0; i < count; ++i) {
    const LevelPtr& level = incoming.levels[i];
    if (!level) continue;
    if (i < levels.size() && levels[i]) {
      if (levels[i] == level) continue;
      levels[i]->bg = level->bg;
      levels[i]->fg = level->fg;  // a foreground belongs to its picture
      levels[i]->items = level->items;
    } else if (i < levels.size()) {
      levels[i] = level;
    } else {
      levels.push_back(level);
    }
  }
}

}  // namespace Velgra::Hog
