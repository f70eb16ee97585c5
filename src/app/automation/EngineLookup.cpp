/*
 * Combines the engine queue's busy state with the scene loader's curtain state.
 */
#include "app/automation/EngineLookup.h"

#include "core/KTaskQueue.h"
#include "ui/VGSceneLoader.h"

namespace peeklet::automation {

bool SceneChanging() {
  auto* queue = EngineSystem<Kibero::Tasks::KTaskQueue>();
  if (!queue) return false;
  if (queue->IsBusy()) return true;
  // The curtain may still show when no task runs; a queue of another type has none.
  auto* loader = dynamic_cast<Velgra::VGSceneLoader*>(queue);
  return loader &&
         (loader->IsFading() || (loader->canvasGroup && loader->canvasGroup->gameObject()->ActiveSelf()));
}

}  // namespace peeklet::automation
