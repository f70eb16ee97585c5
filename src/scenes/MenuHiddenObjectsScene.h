#pragma once
// The level menu scene "MenuHiddenObjects".
namespace platform {
class World;
}

namespace scenes {
void BuildMenuHiddenObjects(platform::World& world);

// Paths (World::Find) of the level menu's objects that tests and automation reach.
namespace hog_menu_path {
// clang-format off
inline constexpr const char* kHome = "Canvas/BtnHome";
inline constexpr const char* kPacks = "Canvas/Screens/SelectHog/Packs";
inline constexpr const char* kPackCards = "Canvas/Screens/SelectHog/Packs/Content";
inline constexpr const char* kGameplay = "Canvas/Screens/SelectGameplay";
inline constexpr const char* kGameplayBanner = "Canvas/Screens/SelectGameplay/Banner";
inline constexpr const char* kGameplayCards = "Canvas/Screens/SelectGameplay/Cards";
inline constexpr const char* kGameplayNext = "Canvas/Screens/SelectGameplay/BtnNext";
inline constexpr const char* kGameplayWon = "Canvas/Screens/SelectGameplay/Won";
// clang-format on
}  // namespace hog_menu_path

}  // namespace scenes
