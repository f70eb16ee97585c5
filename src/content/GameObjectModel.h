#pragma once
// One hidden object in the level being played.
#include <string>
#include <vector>

#include "content/HiddenObjectModel.h"
#include "content/LevelModel.h"
#include "platform/render/Sprite.h"

namespace Velgra::Hog {

struct GameObjectModel {
  int Id = 0;  // 1-based position in the level's items
  HiddenObjectModel Model;
  std::string Text;  // the word shown; word modes rewrite it
  platform::SpritePtr Sprite;
  bool IsBonus = false;

  GameObjectModel() = default;
  GameObjectModel(int id, HiddenObjectModel model) : Id(id), Model(std::move(model)), Text(Model.name) {}

  const std::string& Name() const { return Model.name; }
  bool EqualsOther(const GameObjectModel& other) const { return Id == other.Id; }

  // One record per object of the level, Id counting from 1.
  static std::vector<GameObjectModel> ListOf(const LevelModel& level) {
    std::vector<GameObjectModel> list;
    list.reserve(level.items.size());
    for (const auto& item : level.items) list.emplace_back(static_cast<int>(list.size()) + 1, item);
    return list;
  }
};

}  // namespace Velgra::Hog
