#pragma once
#include <functional>
#include <vector>

#include "content/GameBarType.h"
#include "content/GameObjectModel.h"

namespace Velgra::Hog {

struct BarConfig {
  using Transformer = std::function<void(std::vector<GameObjectModel>&)>;

  GameBarType Type = GameBarType::Image;
  // Applied once to the level's objects before the level is built; may be empty.
  Transformer ItemTransformer;
};

}  // namespace Velgra::Hog
