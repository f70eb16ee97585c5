#pragma once
// Small look-ups the game's automation commands share: the engine's systems, the live scene
// controller of a type, and whether a scene change is under way.
#include "core/KEngine.h"
#include "platform/scene/World.h"

namespace peeklet::automation {

template <typename T>
T* EngineSystem() {
  auto* engine = Kibero::Core::KEngine::Instance();
  return engine ? engine->GetSystem<T>(false) : nullptr;
}

// The first component of type T in the world that is not on its way out.
template <typename T>
T* LiveComponent(const platform::World& world) {
  for (T* c : world.FindAll<T>(false))
    if (!c->IsDestroyed()) return c;
  return nullptr;
}

// True from the moment a scene change is asked for until its curtain has lifted.
bool SceneChanging();

}  // namespace peeklet::automation
