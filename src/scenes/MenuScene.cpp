#include "scenes/MenuScene.h"

#include "core/SceneStarter.h"
#include "effects/KParticlePool.h"
#include "kids/PLGrownUpsScreen.h"
#include "kids/PLMenuController.h"
#include "kids/PLMenuScrMain.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/World.h"
#include "promo/VGSidebarCover.h"
#include "scenes/MenuGrownUps.h"
#include "scenes/MenuLook.h"
#include "scenes/MenuStickerBook.h"
#include "scenes/SplatScene.h"
#include "scenes/engine/BuildEngine.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Canvases.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Look.h"
#include "scenes/kit/ParticleEffect.h"
#include "scenes/kit/Picture.h"
#include "scenes/kit/Screen.h"
#include "ui/VGLazySprite.h"

namespace scenes {

using namespace platform;
using Velgra::Peeklet::PLMenuController;
using Velgra::Peeklet::PLMenuScrMain;

namespace {

// The main screen: the logo, and a row of big buttons that rise into place from below.
void MainScreen(GameObject* screens, PLMenuController* menu) {
  auto* screen = kit::Screen<PLMenuScrMain>(screens, menu->ScreenMain, kit::Fill(), {.isDefault = true});
  GameObject* go = screen->gameObject();
  kit::Picture(go, "Logo", kit::At(kit::kTop, {0, -70}, {1000, 300}), "sprites/ui/logo",
               {.fit = kit::Fit::Aspect});

  // the buttons rest 5 units above the row's bottom edge and start 300 below it, out of sight
  GameObject* row = kit::Node(go, "Buttons", kit::At(kit::kBottom, {0, 90}, {1400, 300}));
  const kit::Place play = kit::At(kit::kBottom, {0, 5}, {300, 300});
  const kit::Place side = kit::At(kit::kBottom, {0, 5}, {230, 230});
  // silent buttons: what each one does plays the tap (the scene change, the screen's showing, the
  // gate's opening), so a tap is heard once
  auto* btnPlay = kit::IconButton(row, "BtnPlay", play, "sprites/ui/icon_play",
                                  kit::SoundsItself([menu] { menu->ToSceneSelect(); }));
  auto* btnMini = kit::IconButton(row, "BtnArcade", side, "sprites/ui/icon_arcade",
                                  kit::SoundsItself([menu] { menu->ToScreenMini(); }));
  auto* btnMore = kit::IconButton(row, "BtnMoreGames", side, "sprites/ui/icon_more_games",
                                  kit::SoundsItself([menu] { menu->MoreGames(); }));
  RectTransform::Of(btnMini->gameObject())->SetAnchoredPosition({-420, 5});
  // the sticker book, big, beside the logo; the grown-ups' corner, small, in the top-left corner
  kit::IconButton(
      go, "BtnStickers", kit::At(kit::kLeft, {110, 60}, {260, 260}), "sprites/ui/icon_stickers",
      kit::SoundsItself([menu] { menu->ToScreenStickers(); }));  // the screen's showing plays the tap
  kit::IconButton(go, "BtnGrownUps", kit::At(kit::kTopLeft, {40, -40}, {120, 120}), "sprites/ui/grownups",
                  kit::SoundsItself([menu] { menu->ToGrownUps(); }));  // the gate's opening plays the tap
  RectTransform::Of(btnMore->gameObject())->SetAnchoredPosition({420, 5});
  screen->animatedObjects = {RectTransform::Of(btnPlay->gameObject()),
                             RectTransform::Of(btnMini->gameObject()),
                             RectTransform::Of(btnMore->gameObject())};
}

// The mini-game choice: one big card per mini-game, and the way back.
void MiniScreen(GameObject* screens, PLMenuController* menu) {
  // its pictures wait for it to show
  auto* screen = menu_look::OverlayScreen(screens, menu->ScreenMini,
                                          kit::SoundsItself([menu] { menu->ToScreenMain(); }));
  GameObject* go = screen->gameObject();

  GameObject* card = kit::Node(go, "CardSplat", kit::Center({0, -20}, {760, 560}));
  kit::PictureOn(card, kit::SlicedSprite("sprites/ui/panel", kit::kPanelSlice), {.hit = true});
  // the card's pictures are decoded when the screen first opens, not at start-up
  auto lazy = [card](const std::string& name, const kit::Place& at, const std::string& resource,
                     kit::Fit fit) {
    kit::Picture(card, name, at, platform::SpritePtr(), {.fit = fit})
        ->gameObject()
        ->AddComponent<Velgra::VGLazySprite>()
        ->resource = resource;
  };
  lazy("Sky", kit::Center({0, 40}, {660, 372}), "sprites/arcade/bg_arcade", kit::Fit::Stretch);
  lazy("Balloon", kit::Center({-170, 80}, {200, 200}), "sprites/arcade/fly_balloon", kit::Fit::Aspect);
  lazy("Butterfly", kit::Center({160, 120}, {170, 170}), "sprites/arcade/fly_butterfly", kit::Fit::Aspect);
  lazy("Splat", kit::Center({40, -40}, {180, 180}), "sprites/arcade/splat_2", kit::Fit::Aspect);
  kit::Picture(card, "Play", kit::At(kit::kBottom, {0, -60}, {190, 190}), "sprites/ui/icon_play");
  kit::ButtonOn(
      card, kit::SoundsItself([menu] { menu->SelectMini(kSplatScene); }));  // SelectMini has its own sounds
}

}  // namespace

void BuildMenu(World& world) {
  BuildEngine(world);
  kit::SceneCamera(world, kit::kPaper);
  GameObject* canvas = kit::SceneCanvas(world, "Canvas");
  menu_look::CoverPicture(canvas, "Background", "sprites/ui/menu_bg");

  auto* controllerObj = world.CreateObject("MenuController");
  auto* menu = controllerObj->AddComponent<PLMenuController>();
  menu->rootCanvas = canvas;
  menu->moreGamesUrl = menu_look::MoreGamesUrl();

  auto* screens = kit::ScreenManager(canvas, "Screens", kit::Fill());
  menu->screenManager = screens;
  MainScreen(screens->gameObject(), menu);
  MiniScreen(screens->gameObject(), menu);
  StickerBookScreen(screens->gameObject(), menu);
  Velgra::Peeklet::PLGrownUpsScreen* corner = GrownUpsScreen(screens->gameObject(), menu);
  menu_look::SoundSwitches(canvas, menu->btnBgm, menu->btnSfx);
  corner->btnBgm = menu->btnBgm;
  corner->btnSfx = menu->btnSfx;

  GameObject* particles =
      kit::ParticlePool(canvas, "Particles", {menu_look::StarBurst("star_burst")})->gameObject();
  auto* starter = world.CreateObject("SceneStarter")->AddComponent<Kibero::Core::SceneStarter>();
  starter->SetSceneControllerObjs({particles, controllerObj});
}

}  // namespace scenes
