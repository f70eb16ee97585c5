#pragma once
// "Showcase": every widget of the runtime on one screen, its visual regression test (not part of
// the game).
namespace platform {
class World;
}

namespace scenes {
void BuildShowcase(platform::World& world);

// Paths (World::Find) of the showcase's objects that tests reach.
namespace showcase_path {
// clang-format off
inline constexpr const char* kButton = "Canvas/Button";
inline constexpr const char* kButtonLabel = "Canvas/Button/Label";
inline constexpr const char* kDancer = "Canvas/Dancer";
inline constexpr const char* kListViewport = "Canvas/ListFrame/Viewport";
inline constexpr const char* kListContent = "Canvas/ListFrame/Viewport/Content";
// clang-format on
}  // namespace showcase_path

}  // namespace scenes
