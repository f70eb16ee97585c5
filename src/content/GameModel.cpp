#include "content/GameModel.h"

#include "content/Tracer.h"

namespace Velgra::Hog {

GameModel::GameModel(const CategoryModel&, const GameModel& source) : mode(source.mode) {
  gamePlays.reserve(source.gamePlays.size());
  for (const auto& gp : source.gamePlays) {
    if (gp) gamePlays.push_back(std::make_shared<GameplayModel>(gp->mode));
  }
}

GameplayPtr GameModel::GetGameplay(std::string_view gameplayMode) const {
  for (const auto& gp : gamePlays) {
    if (gp && gp->mode == gameplayMode) return gp;
  }
  return nullptr;
}

int GameModel::TotalLevel() const {
  int total = 0;
  for (const auto& gp : gamePlays) {
    if (gp) total += static_cast<int>(gp->levels.size());
  }
  return total;
}

void GameModel::Merge(const GameModel& incoming, Tracer& tracer) {
  const std::size_t count = incoming.gamePlays.size();
  for (std::size_t i = 0; i < count; ++i) {
    GameplayPtr gp = incoming.gamePlays[i];
    if (!gp) continue;
    if (GameplayPtr mine = GetGameplay(gp->mode)) {
      tracer.GameplayMode = mine->mode;
      mine->Merge(*gp, tracer);
    } else {
      gamePlays.push_back(std::move(gp));
    }
  }
}

}  // namespace Velgra::Hog
