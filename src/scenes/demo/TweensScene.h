#pragma once
// "Tweens": one sprite per easing curve moving across with its curve, a tween chain played step by
// step, and a pulsing button; a visual check of the tween library (not part of the game).
namespace platform {
class World;
}

namespace scenes {
void BuildTweens(platform::World& world);

// Paths (World::Find) of the tween demo's objects that tests reach.
namespace tweens_path {
// clang-format off
inline constexpr const char* kRunner = "Canvas/Runner";
// clang-format on
}  // namespace tweens_path

}  // namespace scenes
