/*
 * Maps scene names to their builder functions in the world, then picks the start scene by asking
 * that same world, so registration has to come before StartScene, or it answers "Showcase".
 */
#include "scenes/GameScenes.h"

#include "platform/scene/World.h"
#include "scenes/GameHiddenObjects.h"
#include "scenes/MenuHiddenObjectsScene.h"
#include "scenes/MenuScene.h"
#include "scenes/SplatScene.h"

namespace scenes {

void RegisterGameScenes(platform::World& world) {
  // One line per scene: world.RegisterScene("Menu", BuildMenu);
  world.RegisterScene("GameHiddenObjects", BuildGameHiddenObjects);
  world.RegisterScene(kSplatScene, BuildSplat);
  world.RegisterScene("Menu", BuildMenu);
  world.RegisterScene("MenuHiddenObjects", BuildMenuHiddenObjects);
}

const char* StartScene(const platform::World& world) { return world.HasScene("Menu") ? "Menu" : "Showcase"; }

}  // namespace scenes
