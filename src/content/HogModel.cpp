/*
 * Answers questions about one scene pack by walking its tree of games, gameplay modes and levels,
 * and merges another pack's games into it. Null games and gameplay modes are skipped during the
 * walk, while null levels are passed on for the caller to handle.
 */
#include "content/HogModel.h"

#include <algorithm>
#include <cctype>

#include "content/ModelLists.h"
#include "content/Tracer.h"

namespace Velgra::Hog {

HogModel::HogModel(const CategoryModel& cat, std::string name_, std::string thumbnail_)
    : name(std::move(name_)), thumbnail(std::move(thumbnail_)), category(cat.id) {}

GamePtr HogModel::GetGameModel(std::string_view mode) const {
  return FirstShared(games, mode, [](const GameModel& g) -> const std::string& { return g.mode; });
}

// Levels come in game order, then gameplay order. Null level entries are copied too, so callers
// must check each pointer.
std::vector<LevelPtr> HogModel::AllLevels() const {
  std::vector<LevelPtr> all;
  for (const auto& g : games) {
    if (!g) continue;
    for (const auto& gp : g->gamePlays) {
      if (gp) all.insert(all.end(), gp->levels.begin(), gp->levels.end());
    }
  }
  return all;
}

bool HogModel::IsComingSoon() const {
  for (const auto& g : games) {
    if (!g) continue;
    for (const auto& gp : g->gamePlays) {
      if (gp && !gp->levels.empty()) return false;
    }
  }
  return true;
}

// A pack without levels is not valid, although all_of alone would say true for an empty list.
bool HogModel::AllLevelsValid() const {
  const auto all = AllLevels();
  return !all.empty() &&
         std::all_of(all.begin(), all.end(), [](const LevelPtr& l) { return l && l->HasItems(); });
}

// Category "farm" with name "Old Barn" gives "farm_old_barn".
std::string HogModel::Filename() const {
  std::string out = category + "_" + name;
  for (char& c : out) {
    if (c == ' ') c = '_';
    // The cast to unsigned char is required: tolower is undefined for negative char values other
    // than EOF.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

void HogModel::Merge(const HogModel& incoming, Tracer& tracer) {
  MergeShared(
      games, incoming.games, [](const GameModel& g) -> const std::string& { return g.mode; },
      [&tracer](GameModel& mine, const GameModel& g) {
        // Set before the nested merge, so the tracer already carries this pack's mode while the
        // levels below are merged.
        tracer.GameMode = mine.mode;
        mine.Merge(g, tracer);
      });
}

}  // namespace Velgra::Hog
