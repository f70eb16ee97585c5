#pragma once
// The arcade scene "Splat": pictures fly across in lanes and the child taps them for points.
namespace platform {
class World;
}

namespace scenes {

inline constexpr const char* kSplatScene = "Splat";

void BuildSplat(platform::World& world);

// Paths (World::Find) of the arcade scene's objects that tests and automation reach.
namespace splat_path {
// clang-format off
inline constexpr const char* kEnd = "Canvas/Screens/Screen_end";
inline constexpr const char* kEndHome = "Canvas/Screens/Screen_end/Panel/Home";
inline constexpr const char* kEndScores = "Canvas/Screens/Screen_end/Panel/Scores";
inline constexpr const char* kPlay = "Canvas/Screens/Screen_play";
inline constexpr const char* kHud = "Canvas/Screens/Screen_play/Hud";
inline constexpr const char* kScore = "Canvas/Screens/Screen_play/Hud/Score";
inline constexpr const char* kScoreValue = "Canvas/Screens/Screen_play/Hud/Score/Value";
inline constexpr const char* kBestValue = "Canvas/Screens/Screen_play/Hud/Best/Value";
inline constexpr const char* kPause = "Canvas/Screens/Screen_play/PauseControl/BtnPause";
// clang-format on
}  // namespace splat_path

}  // namespace scenes
