/*
 * Names the two factory signatures of a rule: one builds time and hints from the chosen pack and
 * gameplay, the other the scoring adapter.
 */
#pragma once
#include <functional>
#include <memory>

#include "content/GameplayModel.h"
#include "content/HogGameModeConfig.h"
#include "content/HogGameplayAdapter.h"
#include "content/HogModel.h"

namespace Velgra::Hog {

struct HogGameRule {
  using GameModeConfig = std::function<std::shared_ptr<HogGameModeConfig>(
      const HogModel& selectedHog, const GameplayModel& selectedGameplay)>;
  using GameplayAdapter = std::function<std::shared_ptr<HogGameplayAdapter>()>;
};

}  // namespace Velgra::Hog
