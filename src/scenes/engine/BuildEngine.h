#pragma once
// The persistent engine with its systems. Every scene calls BuildEngine first: the first scene
// creates the engine, later ones get the one that persists.
//
//   void BuildMenu(platform::World& world) {
//     scenes::BuildEngine(world);
//     ...
//   }
#include <vector>

#include "core/KEngine.h"
#include "platform/scene/World.h"

namespace scenes {

Kibero::Core::KEngine* BuildEngine(platform::World& world);
// The system templates in creation order.
std::vector<platform::Template> EngineSystemTemplates();

}  // namespace scenes
