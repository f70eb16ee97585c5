#pragma once
// The arcade scene "Splat": pictures fly across in lanes and the child taps them for points.
namespace platform {
class World;
}

namespace scenes {

inline constexpr const char* kSplatScene = "Splat";

void BuildSplat(platform::World& world);

}  // namespace scenes
