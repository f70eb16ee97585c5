#pragma once
// The main menu scene "Menu".
namespace platform {
class World;
}

namespace scenes {
void BuildMenu(platform::World& world);

// Paths (World::Find) of the main menu's objects that tests and automation reach.
namespace menu_path {
// clang-format off
inline constexpr const char* kMain = "Canvas/Screens/Screen_main";
inline constexpr const char* kMainButtons = "Canvas/Screens/Screen_main/Buttons";
inline constexpr const char* kPlay = "Canvas/Screens/Screen_main/Buttons/BtnPlay";
inline constexpr const char* kArcade = "Canvas/Screens/Screen_main/Buttons/BtnArcade";
inline constexpr const char* kMoreGames = "Canvas/Screens/Screen_main/Buttons/BtnMoreGames";
inline constexpr const char* kGrownUps = "Canvas/Screens/Screen_main/BtnGrownUps";
inline constexpr const char* kStickers = "Canvas/Screens/Screen_main/BtnStickers";
inline constexpr const char* kMini = "Canvas/Screens/Screen_select_mini";
inline constexpr const char* kMiniBack = "Canvas/Screens/Screen_select_mini/BtnBack";
inline constexpr const char* kMiniSplat = "Canvas/Screens/Screen_select_mini/CardSplat";
inline constexpr const char* kBook = "Canvas/Screens/Screen_stickers/Book";
inline constexpr const char* kBookBack = "Canvas/Screens/Screen_stickers/BtnBack";
inline constexpr const char* kGrownUpsScreen = "Canvas/Screens/Screen_grownups";
inline constexpr const char* kCorner = "Canvas/Screens/Screen_grownups/Corner";
// the music and sound switches (the level menu has its own at the same paths)
inline constexpr const char* kMusicSwitch = "Canvas/BtnMusic";
inline constexpr const char* kSoundSwitch = "Canvas/BtnSound";
// clang-format on
}  // namespace menu_path

}  // namespace scenes
