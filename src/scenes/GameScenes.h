#pragma once
// The game's scenes by name.
namespace platform {
class World;
}

namespace scenes {
void RegisterGameScenes(platform::World& world);
// The scene the app starts on: "Menu" once it is registered, else the runtime showcase.
const char* StartScene(const platform::World& world);
}  // namespace scenes
