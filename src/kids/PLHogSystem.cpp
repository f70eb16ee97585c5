#include "kids/PLHogSystem.h"

namespace Velgra::Peeklet {

void PLHogSystem::StartSystem(Kibero::Core::KEngine& gameEngine) {
  HogSystem::StartSystem(gameEngine);
  _plSystem = gameEngine.GetSystem<PLSystem>();
}

bool PLHogSystem::PlaysWithoutClock() const {
  const PLSystem* system = _plSystem.Get();
  return system && system->PlayWithoutClock();
}

}  // namespace Velgra::Peeklet
