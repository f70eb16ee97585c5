/*
 * Builds the level menu: engine, camera and canvas first, then the controller, the three screens,
 * the shared buttons and the particle pool. The controller comes before the screens because their
 * buttons call back into it, and the scene starter comes last because it is handed both the pool
 * and the controller.
 */
#include "scenes/MenuHiddenObjectsScene.h"

#include "core/SceneStarter.h"
#include "kids/PLHogMenu.h"
#include "kids/PLHogMenuAnimBird.h"
#include "platform/scene/World.h"
#include "scenes/MenuHiddenObjectsScreens.h"
#include "scenes/MenuLook.h"
#include "scenes/engine/BuildEngine.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Canvases.h"
#include "scenes/kit/Look.h"
#include "scenes/kit/ParticleEffect.h"
#include "scenes/kit/Picture.h"

namespace scenes {

using namespace platform;
using Velgra::Peeklet::PLHogMenu;

void BuildMenuHiddenObjects(World& world) {
  BuildEngine(world);
  kit::SceneCamera(world, kit::kPaper);
  GameObject* canvas = kit::SceneCanvas(world, "Canvas");

  auto* controllerObj = world.CreateObject("HogMenu");
  auto* menu = controllerObj->AddComponent<PLHogMenu>();
  menu->rootObject = canvas;
  menu->btnResourcePath = "sprites/thumbnails";

  menu_look::CoverPicture(canvas, "Background", "sprites/ui/menu_bg");

  // This name and the canvas's are part of the hog_menu_path strings, so a rename here has to be
  // made there too.
  GameObject* screens = kit::Node(canvas, "Screens", kit::Fill());
  menu_hog::SelectHogScreen(screens, menu);
  menu_hog::SelectGameplayScreen(screens, menu);
  menu_hog::SelectBonusScreen(screens, menu);

  // Spans 40 to 190 units from the left; the screens' Back buttons start at 40 + 150 + 30 = 220,
  // which leaves a 30-unit gap.
  kit::IconButton(canvas, "BtnHome",
                  kit::At(kit::kTopLeft, {40, -40}, {menu_look::kIconSize, menu_look::kIconSize}),
                  "sprites/ui/icon_home",
                  kit::SoundsItself([menu] { menu->ToMainScene(); }));  // ToMainScene plays the tap
  menu_look::SoundSwitches(canvas, menu->btnBgm, menu->btnSfx);

  GameObject* particles =
      kit::ParticlePool(canvas, "Particles", {menu_look::StarBurst("stars"), menu_look::Poof("poof")})
          ->gameObject();
  auto* starter = world.CreateObject("SceneStarter")->AddComponent<Kibero::Core::SceneStarter>();
  starter->SetSceneControllerObjs({particles, controllerObj});
}

}  // namespace scenes
