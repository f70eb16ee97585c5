#pragma once
// Scenes that are not part of the game: visual checks of the runtime and the framework.
namespace platform {
class World;
}

namespace scenes {
void RegisterDemoScenes(platform::World& world);
}  // namespace scenes
