/*
 * Ties each scene name to the function that builds it and picks the scene to start on.
 */
#include "scenes/GameScenes.h"

#include "content/Settings.h"
#include "kids/Constants.h"
#include "platform/scene/World.h"
#include "scenes/GameHiddenObjects.h"
#include "scenes/MenuHiddenObjectsScene.h"
#include "scenes/MenuScene.h"
#include "scenes/SplatScene.h"

namespace scenes {

void RegisterGameScenes(platform::World& world) {
  // One line per scene, under its name's constant.
  world.RegisterScene(Velgra::Hog::Settings::SceneGame, BuildGameHiddenObjects);
  world.RegisterScene(kSplatScene, BuildSplat);
  world.RegisterScene(Velgra::Peeklet::Constants::SceneMainMenu, BuildMenu);
  world.RegisterScene(Velgra::Hog::Settings::SceneMenu, BuildMenuHiddenObjects);
}

// Looks at what is registered so far, so RegisterGameScenes must run first for the menu to be
// chosen; the showcase name is returned without a check that it is registered.
const char* StartScene(const platform::World& world) {
  using Velgra::Peeklet::Constants;
  return world.HasScene(Constants::SceneMainMenu) ? Constants::SceneMainMenu : "Showcase";
}

}  // namespace scenes
