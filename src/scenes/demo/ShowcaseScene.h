#pragma once
// "Showcase": every widget of the runtime on one screen, its visual regression test (not part of
// the game).
namespace platform {
class World;
}

namespace scenes {
void BuildShowcase(platform::World& world);
}  // namespace scenes
