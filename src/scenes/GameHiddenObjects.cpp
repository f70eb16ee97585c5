/*
 * Builds the object tree of a hidden-object level: the zoomable picture with its backdrop, the
 * HUD, the item bar and the layers above them. The helpers add their parts under the shared canvas
 * and hand images, labels and nodes to the components that drive them. Nodes made later lie over
 * earlier ones, so the order of calls in BuildGameHiddenObjects is also the stacking order. The
 * scene starter comes last, when the objects it is given exist.
 */
#include "scenes/GameHiddenObjects.h"

#include "anim/VGAnims.h"
#include "content/GameBarType.h"
#include "content/Settings.h"
#include "core/SceneStarter.h"
#include "effects/KParticlePool.h"
#include "hog/HogAutoPulse.h"
#include "hog/HogGameBarCreator.h"
#include "hog/HogGameBtnHint.h"
#include "hog/HogGameBtnZoom.h"
#include "hog/HogGameController.h"
#include "hog/VGHogGameBg.h"
#include "hog/VGHogGameBtnBack.h"
#include "hog/VGHogGameBtnSound.h"
#include "hog/VGHogGameFxs.h"
#include "kids/PLHogBackdrop.h"
#include "kids/PLHogFoundFlyer.h"
#include "kids/PLHogGameFX.h"
#include "kids/PLHogGameHud.h"
#include "kids/PLHogGameObject.h"
#include "kids/PLHogHintHand.h"
#include "kids/PLHogLevelVoice.h"
#include "kids/PLHogStickerGift.h"
#include "platform/gui/Camera.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/World.h"
#include "scenes/engine/BuildEngine.h"
#include "scenes/kit/Canvases.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Look.h"
#include "scenes/kit/Picture.h"
#include "scenes/kit/Place.h"
#include "scenes/kit/Screen.h"
#include "scenes/level/LevelBars.h"
#include "scenes/level/LevelEffects.h"
#include "scenes/level/LevelScreens.h"
#include "ui/KScreenManager.h"
#include "ui/VGCoverFit.h"

namespace scenes {

using namespace platform;
using Velgra::Hog::HogGameController;

namespace {

// Room the bar takes at the bottom, in layer units; the HUD stays within the top 130 units. Objects
// lie between the two, so no button covers one.
constexpr float kBarHeight = 200;
// Size of the picture in layer units. The panel and the node that holds the objects both have it,
// so a position in one means the same place in the other; the backdrop starts where it ends.
constexpr Vec2 kLayer{1920, 1080};

// Serves as a template: a square of 100 units in the middle of its parent, with no sprite yet. The
// picture, size and place an object needs are left to the code that builds from it.
GameObject* HiddenObject(GameObject* parent) {
  GameObject* go = kit::Node(parent, "Object", kit::Center({}, {100, 100}));
  auto* obj = go->AddComponent<Velgra::Peeklet::Hog::PLHogGameObject>();
  obj->img = kit::PictureOn(go, SpritePtr{}, {.fit = kit::Fit::Aspect, .hit = true});
  return go;
}

// The screen around the unzoomed picture on screens wider or taller than it: one band per side,
// a soft fill drawn from the picture's edge.
Velgra::Peeklet::Hog::PLHogBackdrop* Backdrop(GameObject* canvas) {
  GameObject* root = kit::Node(canvas, "Backdrop", kit::Fill());
  auto* backdrop = root->AddComponent<Velgra::Peeklet::Hog::PLHogBackdrop>();
  // Each band runs from the screen's edge to the edge of the unzoomed picture, 960 units from the
  // middle at the sides and 540 above and below. On a canvas 2340 units wide the left band is 2340
  // / 2 - 960 = 210 wide; at 1920 its width is 0.
  const Vec2 half = kLayer * 0.5f;
  using Side = Velgra::Peeklet::Hog::PLHogBackdrop::Side;
  const struct {
    Side side;
    const char* name;
    kit::Place at;
  } bands[] = {
      {Side::Left, "Left", kit::Span({0, 0}, {0.5f, 1}, {}, {-half.x, 0})},
      {Side::Right, "Right", kit::Span({0.5f, 0}, {1, 1}, {half.x, 0}, {})},
      {Side::Top, "Top", kit::Span({0, 0.5f}, {1, 1}, {0, half.y}, {})},
      {Side::Bottom, "Bottom", kit::Span({0, 0}, {1, 0.5f}, {}, {0, -half.y})},
  };
  // The slot comes from the band's side, not from its row in the table, so the rows may be
  // reordered freely.
  for (const auto& band : bands)
    backdrop->bands[static_cast<int>(band.side)] = kit::Picture(root, band.name, band.at, SpritePtr{});
  return backdrop;
}

// The picture, the hidden objects and the effects that zoom with them. Unzoomed the picture shows
// whole in the middle of the screen; zoomed it may fill all of it.
Velgra::Hog::VGHogGameBg* Panel(GameObject* canvas, HogGameController* gc,
                                Velgra::Peeklet::Hog::PLHogBackdrop* backdrop) {
  GameObject* viewport = kit::Node(canvas, "Viewport", kit::Fill());
  GameObject* panelObj = kit::Node(viewport, "Panel", kit::Center({}, kLayer));
  // A calm sky until the picture is there.
  gc->bg = kit::PictureOn(panelObj, Sprite::White(), {.color = Color::Rgb255(176, 214, 240), .hit = true});
  backdrop->source = gc->bg;
  // Under the picture while it is lifted above the bar.
  backdrop->apron =
      kit::Picture(panelObj, "Apron", kit::Span({0, 0}, {1, 0}, {0, -kBarHeight}, {}), SpritePtr{});
  auto* panel = panelObj->AddComponent<Velgra::Hog::VGHogGameBg>();
  // Lift and apron share one constant: raised by 200 units, the picture leaves a strip 200 high,
  // and the apron, hung from the panel's lower edge, covers just that.
  panel->bottomOffset = kBarHeight;
  gc->rootObject = RectTransform::Of(kit::Node(panelObj, "Objects", kit::Center({}, kLayer)));
  gc->objectTemplate = HiddenObject;
  // Bushes, fences and table edges in front of the objects: a tap on them is a tap on the picture.
  gc->fg = kit::Picture(panelObj, "Foreground", kit::Fill(), SpritePtr{}, {.hit = true});
  // Clear parts of the foreground let a tap through to the objects behind it; from half opaque up
  // it takes the tap.
  gc->fg->SetAlphaHitThreshold(0.5f);
  // No foreground sprite is set yet, so the layer starts inactive and takes no taps from the
  // objects.
  gc->fg->gameObject()->SetActive(false);
  GameObject* fx = kit::Node(panelObj, "Fx", kit::Fill());
  auto* fxs = fx->AddComponent<Velgra::Hog::VGHogGameFxs>();
  fxs->animFound = level::FrameAnim(fx, "Found", "sprites/fx/found_", 6, 220, 0.05f);
  fxs->animHint = level::FrameAnim(fx, "Hint", "sprites/fx/hint_", 6, 280, 0.08f, 2);
  // Goes to the panel component and not to the effects one, but shares their node, so it zooms
  // with the picture too.
  panel->animWrong = level::FrameAnim(fx, "Wrong", "sprites/fx/wrong_", 4, 150, 0.06f);
  return panel;
}

// Lays out the buttons and plates along the top edge. Neighbours in a corner are 20 units apart:
// at the left the back button ends at 24 + 116 = 140 and the score starts at 160; at the right the
// hint ends at 24 + 120 = 144, zoom runs from 164 to 284 and sound starts at 304. Resizing one
// means moving those after it.
void Hud(GameObject* canvas, HogGameController* gc) {
  GameObject* hud = kit::Node(canvas, "Hud", kit::Fill());
  auto* texts = hud->AddComponent<Velgra::Peeklet::Hog::PLHogGameHud>();
  hud->AddComponent<Velgra::Peeklet::Hog::PLHogGameFX>();
  hud->AddComponent<Velgra::Peeklet::Hog::PLHogStickerGift>();
  hud->AddComponent<Velgra::Peeklet::Hog::PLHogLevelVoice>();

  auto* back = kit::Picture(hud, "BtnBack", kit::At(kit::kTopLeft, {24, -10}, {116, 116}),
                            "sprites/ui/icon_back", {.fit = kit::Fit::Aspect, .hit = true});
  back->gameObject()->AddComponent<Velgra::Hog::VGHogGameBtnBack>()->sceneMenuName =
      Velgra::Hog::Settings::SceneMenu;

  GameObject* score = kit::Picture(hud, "Score", kit::At(kit::kTopLeft, {160, -18}, {240, 98}),
                                   "sprites/ui/panel", {.slice = kit::kPanelSlice})
                          ->gameObject();
  // Draws the sliced border at half size, so that its corners leave room for the contents of a
  // plate 98 units high.
  score->GetComponent<Image>()->SetBorderScale(0.5f);
  kit::Picture(score, "Star", kit::At(kit::kLeft, {14, 0}, {76, 76}), "sprites/fx/star",
               {.fit = kit::Fit::Aspect});
  texts->txtScore = kit::Label(score, "Text", kit::Span({0, 0}, {1, 1}, {92, 0}, {-12, 0}), "0",
                               {.size = 54, .color = kit::kInk});

  GameObject* timer = kit::Picture(hud, "Timer", kit::At(kit::kTop, {0, -18}, {220, 98}), "sprites/ui/panel",
                                   {.slice = kit::kPanelSlice})
                          ->gameObject();
  timer->GetComponent<Image>()->SetBorderScale(0.5f);
  texts->txtTimer = kit::Label(timer, "Text", kit::Fill(), "", {.size = 58, .color = kit::kInk});
  texts->timerRoot = timer;
  texts->scoreRoot = score;

  auto* hint = kit::Picture(hud, "BtnHint", kit::At(kit::kTopRight, {-24, -8}, {120, 120}),
                            "sprites/ui/icon_hint", {.fit = kit::Fit::Aspect, .hit = true});
  auto* btnHint = hint->gameObject()->AddComponent<Velgra::Hog::HogGameBtnHint>();
  btnHint->img = hint;
  GameObject* badge = kit::Picture(hint->gameObject(), "Badge", kit::At(kit::kBottomLeft, {-6, -6}, {66, 66}),
                                   "sprites/ui/dot", {.color = kit::kCoral, .fit = kit::Fit::Aspect})
                          ->gameObject();
  texts->txtHints = kit::Label(badge, "Count", kit::Fill(), "", {.size = 40, .color = Color::White()});
  texts->hintsRoot = badge;

  auto* zoom = kit::Picture(hud, "BtnZoom", kit::At(kit::kTopRight, {-164, -8}, {120, 120}),
                            "sprites/ui/icon_zoom_in", {.fit = kit::Fit::Aspect, .hit = true});
  auto* btnZoom = zoom->gameObject()->AddComponent<Velgra::Hog::HogGameBtnZoom>();
  btnZoom->img = zoom;
  btnZoom->spriteZoomIn = kit::SpriteNamed("sprites/ui/icon_zoom_in");
  btnZoom->spriteZoomOut = kit::SpriteNamed("sprites/ui/icon_zoom_out");

  auto* sound = kit::Picture(hud, "BtnSound", kit::At(kit::kTopRight, {-304, -14}, {104, 104}),
                             "sprites/ui/icon_sound_on", {.fit = kit::Fit::Aspect, .hit = true});
  auto* btnSound = sound->gameObject()->AddComponent<Velgra::Hog::VGHogGameBtnSound>();
  btnSound->type = Velgra::Hog::VGHogGameBtnSound::Type::Sfx;
  btnSound->img = sound;
  btnSound->sprOn = kit::SpriteNamed("sprites/ui/icon_sound_on");
  btnSound->sprOff = kit::SpriteNamed("sprites/ui/icon_sound_off");
  (void)gc;
}

// The plate keeps 16 units from both sides and runs from 8 to 200 above the lower edge, so its top
// is at the height Panel uses as the picture's bottom offset. It takes hits, which keeps a tap on
// the bar from reaching the picture behind it.
Velgra::Hog::HogGameBarCreator* Bar(GameObject* canvas) {
  auto* plate = kit::Picture(canvas, "Bar", kit::Span({0, 0}, {1, 0}, {16, 8}, {-16, kBarHeight}),
                             "sprites/ui/panel_bar", {.slice = kit::kPanelSlice, .hit = true});
  plate->SetBorderScale(0.6f);
  auto* creator = plate->gameObject()->AddComponent<Velgra::Hog::HogGameBarCreator>();
  creator->parentBar = plate->Rect();
  creator->variants = {{Velgra::Hog::GameBarType::Text, level::WordBar()},
                       {Velgra::Hog::GameBarType::Image, level::PictureBar()}};
  return creator;
}

}  // namespace

void BuildGameHiddenObjects(World& world) {
  BuildEngine(world);
  kit::SceneCamera(world, kit::kInk);
  // The whole picture on every screen: wider screens show the backdrop at its sides, taller ones
  // above and below it, where the HUD and the bar sit.
  GameObject* canvas = kit::SceneCanvas(world, "Canvas");

  GameObject* controllers = world.CreateObject("Level");
  auto* gc = controllers->AddComponent<HogGameController>();
  // Backdrop runs first, as its result is an argument, so its bands lie below the picture; zoomed
  // in, the picture covers them.
  Panel(canvas, gc, Backdrop(canvas));

  Hud(canvas, gc);
  // Kept for the flyer below, which needs the bar's creator; the bar must therefore be built
  // before it.
  Velgra::Hog::HogGameBarCreator* bar = Bar(canvas);

  // Above the bar: the hand may point at an object just over it.
  GameObject* handLayer = kit::Node(canvas, "HintHand", kit::Fill());
  auto* hintHand = handLayer->AddComponent<Velgra::Peeklet::Hog::PLHogHintHand>();
  hintHand->hand = level::HandPicture(handLayer);

  GameObject* flyLayer = kit::Node(canvas, "Flyers", kit::Fill());
  auto* flyer = flyLayer->AddComponent<Velgra::Peeklet::Hog::PLHogFoundFlyer>();
  flyer->layer = RectTransform::Of(flyLayer);
  flyer->barCreator = bar;

  level::ObjectPopup(canvas);
  // Made after the hand, the flyers and the popup, so the end screen covers them.
  auto* screens = kit::ScreenManager(canvas, "Screens", kit::Fill());
  level::EndScreen(screens);
  gc->screenManager = screens;

  GameObject* particles = level::Particles(canvas);

  gc->rootControllerObjs = {canvas};
  auto* starter = world.CreateObject("SceneStarter")->AddComponent<Kibero::Core::SceneStarter>();
  // The controller stands outside the canvas, so it is listed here itself; both objects must be
  // built before this call.
  starter->SetSceneControllerObjs({particles, controllers});
}

}  // namespace scenes
