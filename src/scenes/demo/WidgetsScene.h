#pragma once
// "Widgets": a scene that is not part of the game, in which each framework widget can be seen and
// tried: two screens switched with transitions, the alert, the busy indicator, a scene change
// behind the curtain, a toggle, three tabs, particle bursts and trails, a sound button.
namespace platform {
class Application;
class World;
}  // namespace platform

namespace scenes {
void BuildWidgets(platform::World& world);
// Opens app headless at 1920x1080 on the demo scenes, loads "Widgets" and runs the given frames
// (1/60 s each); false when no offscreen surface can be made.
bool BootWidgetsHeadless(platform::World& world, platform::Application& app, int frames);

// Paths (World::Find) of the widgets demo's objects that tests reach.
namespace widgets_path {
// clang-format off
inline constexpr const char* kButtons = "Canvas/Buttons";
inline constexpr const char* kParticles = "Canvas/Particles";
inline constexpr const char* kScreens = "Canvas/Screens";
inline constexpr const char* kScreenA = "Canvas/Screens/Screen_a";
inline constexpr const char* kTabBars = "Canvas/Tabs/Bars";
inline constexpr const char* kTabPages = "Canvas/Tabs/Contents";
// clang-format on
}  // namespace widgets_path

}  // namespace scenes
