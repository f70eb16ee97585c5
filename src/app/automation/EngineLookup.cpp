/*
 * Asks the engine's task queue about scene changes, falling back to plain busyness when it is no
 * scene loader.
 */
#include "app/automation/EngineLookup.h"

#include "core/KTaskQueue.h"
#include "ui/VGSceneLoader.h"

namespace peeklet::automation {

bool SceneChanging() {
  auto* queue = EngineSystem<Kibero::Tasks::KTaskQueue>();
  if (!queue) return false;
  auto* loader = dynamic_cast<Velgra::VGSceneLoader*>(queue);
  return loader ? loader->IsChangingScene() : queue->IsBusy();
}

}  // namespace peeklet::automation
