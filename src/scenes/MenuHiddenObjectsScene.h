#pragma once
// The level menu scene "MenuHiddenObjects".
namespace platform {
class World;
}

namespace scenes {
void BuildMenuHiddenObjects(platform::World& world);
}  // namespace scenes
