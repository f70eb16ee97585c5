/*
 * Creates the "ArcadeBestScore" object under the given parent, attaches the arcade shooting system
 * to it and returns the object.
 */
#include "arcade/KArcShootSystem.h"
#include "platform/scene/World.h"
#include "scenes/engine/SystemTemplates.h"

namespace scenes {

platform::GameObject* BuildArcadeSystem(platform::GameObject* parent) {
  platform::GameObject* go = parent->world().CreateObject("ArcadeBestScore", parent);
  go->AddComponent<Kibero::ArcadeShooting::KArcShootSystem>();
  return go;
}

}  // namespace scenes
