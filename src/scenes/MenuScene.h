#pragma once
// The main menu scene "Menu".
namespace platform {
class World;
}

namespace scenes {
void BuildMenu(platform::World& world);
}  // namespace scenes
