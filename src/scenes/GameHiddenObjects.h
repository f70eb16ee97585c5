/*
 * Declares the builder of the level scene and the slash-separated paths to its objects. The paths
 * repeat the names given to the nodes when the scene is built, from the canvas down, so renaming
 * or moving a node means changing its path here as well; the compiler will not notice a mismatch.
 */
#pragma once
// "GameHiddenObjects": one hidden-object level of the selection in the content system.
namespace platform {
class World;
}

namespace scenes {

void BuildGameHiddenObjects(platform::World& world);

// Paths (World::Find) of the level's objects that tests and automation reach.
namespace level_path {
// clang-format off
inline constexpr const char* kHintButton = "Canvas/Hud/BtnHint";
inline constexpr const char* kHintBadge = "Canvas/Hud/BtnHint/Badge";
inline constexpr const char* kHintCount = "Canvas/Hud/BtnHint/Badge/Count";
inline constexpr const char* kZoomButton = "Canvas/Hud/BtnZoom";
inline constexpr const char* kSoundButton = "Canvas/Hud/BtnSound";
inline constexpr const char* kBackButton = "Canvas/Hud/BtnBack";
inline constexpr const char* kTimer = "Canvas/Hud/Timer";
inline constexpr const char* kTimerText = "Canvas/Hud/Timer/Text";
inline constexpr const char* kScoreText = "Canvas/Hud/Score/Text";
inline constexpr const char* kBar = "Canvas/Bar";
// A sibling of the viewport, so it does not zoom with the panel.
inline constexpr const char* kBackdrop = "Canvas/Backdrop";
inline constexpr const char* kPanel = "Canvas/Viewport/Panel";
// Inside the panel, and so lifted together with the picture.
inline constexpr const char* kApron = "Canvas/Viewport/Panel/Apron";
inline constexpr const char* kWrongFx = "Canvas/Viewport/Panel/Fx/Wrong";
inline constexpr const char* kPopup = "Canvas/Popup";
inline constexpr const char* kPopupDim = "Canvas/Popup/Dim";
// HintHand is the full-screen layer, Hand the picture that moves within it.
inline constexpr const char* kHintHand = "Canvas/HintHand/Hand";
inline constexpr const char* kEndScreen = "Canvas/Screens/Screen_end";
inline constexpr const char* kEndBox = "Canvas/Screens/Screen_end/Box";
inline constexpr const char* kEndButtons = "Canvas/Screens/Screen_end/Box/Buttons";
inline constexpr const char* kEndNext = "Canvas/Screens/Screen_end/Box/Buttons/BtnNext";
inline constexpr const char* kEndReplay = "Canvas/Screens/Screen_end/Box/Buttons/BtnReplay";
inline constexpr const char* kEndModes = "Canvas/Screens/Screen_end/Box/Buttons/BtnModes";
// clang-format on
}  // namespace level_path

}  // namespace scenes
