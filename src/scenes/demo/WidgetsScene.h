#pragma once
// "Widgets": a scene that is not part of the game, in which each framework widget can be seen and
// tried: two screens switched with transitions, the alert, the busy indicator, a scene change
// behind the curtain, a toggle, three tabs, particle bursts and trails, a sound button.
namespace platform {
class World;
}

namespace scenes {
void BuildWidgets(platform::World& world);
}  // namespace scenes
