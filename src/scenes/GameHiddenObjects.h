#pragma once
// "GameHiddenObjects": one hidden-object level of the selection in the content system.
namespace platform {
class World;
}

namespace scenes {

void BuildGameHiddenObjects(platform::World& world);

}  // namespace scenes
