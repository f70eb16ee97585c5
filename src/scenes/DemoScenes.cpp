#include "scenes/DemoScenes.h"

#include "platform/scene/World.h"

namespace scenes {

void RegisterDemoScenes(platform::World& world) {
  // One line per demo scene.
  (void)world;
}

}  // namespace scenes
