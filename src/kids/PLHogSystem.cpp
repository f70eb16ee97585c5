/*
 * Runs the base start first, then fetches PLSystem from the engine.
 */
#include "kids/PLHogSystem.h"

namespace Velgra::Peeklet {

void PLHogSystem::StartSystem(Kibero::Core::KEngine& gameEngine) {
  HogSystem::StartSystem(gameEngine);
  _plSystem = gameEngine.GetSystem<PLSystem>();
}

}  // namespace Velgra::Peeklet
