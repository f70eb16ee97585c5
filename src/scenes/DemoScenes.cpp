/*
 * Registers three demo scenes with the world under fixed names, passing for each the function that
 * builds it.
 */
#include "scenes/DemoScenes.h"

#include "platform/scene/World.h"
#include "scenes/demo/ShowcaseScene.h"
#include "scenes/demo/TweensScene.h"
#include "scenes/demo/WidgetsScene.h"

namespace scenes {

void RegisterDemoScenes(platform::World& world) {
  // One line per demo scene.
  world.RegisterScene("Showcase", BuildShowcase);
  world.RegisterScene("Tweens", BuildTweens);
  world.RegisterScene("Widgets", BuildWidgets);
}

}  // namespace scenes
