/*
 * Builds the arcade scene: background, game with its lanes and splash, play and end screens,
 * particle pool and scene starter. BuildSplat runs the steps, and the helpers create one screen,
 * pill or effect each and store the created objects in the component fields that need them. The
 * game component has to exist before the end screen, whose builder fills its logo fields and whose
 * buttons call it. The screen manager is then handed back to the game, and the starter comes last
 * because it takes the finished particle and game objects.
 */
#include "scenes/SplatScene.h"

#include <string>
#include <vector>

#include "arcade/KArcShootObjectContainer.h"
#include "arcade/PLSplatEndScore.h"
#include "arcade/PLSplatGame.h"
#include "arcade/PLSplatHudProgress.h"
#include "arcade/PLSplatObject.h"
#include "arcade/PLSplatPause.h"
#include "arcade/PLSplatSplash.h"
#include "arcade/PLSplatTxtCountdown.h"
#include "core/SceneStarter.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/World.h"
#include "scenes/engine/BuildEngine.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Canvases.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Look.h"
#include "scenes/kit/ParticleEffect.h"
#include "scenes/kit/Picture.h"
#include "scenes/kit/Place.h"
#include "scenes/kit/Screen.h"
#include "ui/VGCoverFit.h"
#include "util/Texts.h"

namespace scenes {

using namespace platform;
using Kibero::ArcadeShooting::KArcShootObjectContainer;
using Kibero::ArcadeShooting::StartAppearance;
using Velgra::Peeklet::PLSplatGame;
using Velgra::Peeklet::PLSplatObject;

namespace {

constexpr float kHudHeight = 130;  // the top strip; no flying picture reaches into it

// The y is the lane's centre, measured from the middle of the game area; the other two fields are
// handed unchanged to the lane's container. Neighbouring lanes in the table are 270 apart, while
// each lane object is 200 high, which leaves 70 between them.
struct Lane {
  float y;
  StartAppearance from;
  float distanceAppearance;
};
// Three lanes between the HUD and the bottom edge, each wide enough for the highest wave.
constexpr Lane kLanes[] = {
    {205, StartAppearance::Left, 380},
    {-65, StartAppearance::Right, 460},
    {-335, StartAppearance::Left, 420},
};

// One flying picture: its picture on the object, and an invisible, larger area around it that
// takes the finger too.
Template FlyingObject(std::vector<PLSplatObject::ObjectModel> models) {
  // The lambda keeps its own copy of the models, because the template may be called long after
  // FlyingObject has returned.
  return [models](GameObject* parent) {
    GameObject* go = kit::Node(
        parent, "Flyer", kit::Center({0, 0}, {PLSplatObject::MaxPictureSide, PLSplatObject::MaxPictureSide}));
    // Starts without a sprite, inside a square of the largest picture side; Aspect keeps the
    // proportions of whatever picture is set later.
    kit::PictureOn(go, nullptr, {.fit = kit::Fit::Aspect, .hit = true});
    // A negative inset grows the area: it reaches 36 beyond the flyer on each side, so it is 72
    // wider and higher than the flyer.
    kit::TapArea(go, "HitArea", kit::Fill(-36));
    go->AddComponent<PLSplatObject>()->models = models;
    return go;
  };
}

// A rounded pill of the HUD with an icon and a number.
Text* HudPill(GameObject* parent, const std::string& name, const kit::Place& at, const std::string& icon) {
  // Returns the number's label for the caller to store in the HUD component. The child has to keep
  // the name "Value", as the kScoreValue and kBestValue paths in SplatScene.h look it up by that
  // name.
  Image* pill = kit::Picture(parent, name, at, "sprites/ui/panel", {.slice = kit::kPanelSlice});
  kit::Picture(pill->gameObject(), "Icon", kit::At(kit::kLeft, {14, 0}, {84, 84}), icon,
               {.fit = kit::Fit::Aspect});
  // The icon covers 14 to 98 from the left, so the number starts at 100 to stay clear of it.
  // Wrapping is off to keep a long number on one line.
  return kit::Label(pill->gameObject(), "Value",
                    kit::Span(kit::kBottomLeft, kit::kTopRight, {100, 4}, {-18, 0}), "0",
                    {.size = 60, .color = kit::kInk, .wrap = false});
}

// Builds the screen shown by default. Its name and those of its children are part of the paths in
// splat_path, so renaming one means changing the other.
void BuildPlayScreen(GameObject* screens) {
  auto* play =
      kit::Screen(screens, "play", kit::Fill(), {.isDefault = true, .transition = kit::Transition::Fade});
  GameObject* root = play->gameObject();

  Image* overlay = kit::Solid(root, "PauseOverlay", kit::Fill(),
                              Color(kit::kInk.r, kit::kInk.g, kit::kInk.b, 0.45f), true);

  // Anchored to the top edge at full width, with its lower edge kHudHeight further down. The pills
  // are 110 high, which leaves 10 above and below them in the strip of 130.
  auto* hud = kit::Node(root, "Hud", kit::Span(kit::kTopLeft, kit::kTopRight, {0, -kHudHeight}, {0, 0}))
                  ->AddComponent<Velgra::Peeklet::PLSplatHudProgress>();
  GameObject* strip = hud->gameObject();
  hud->txtCurScore = HudPill(strip, "Score", kit::At(kit::kLeft, {30, 0}, {300, 110}), "sprites/fx/star");
  // The score pill is 300 wide and placed at 30, so this one at 350 leaves a gap of 20.
  hud->txtHighScore = HudPill(strip, "Best", kit::At(kit::kLeft, {350, 0}, {300, 110}), "sprites/ui/crown");
  Image* clock = kit::Picture(strip, "Time", kit::At(kit::kCenter, {0, 0}, {220, 110}),
                              "sprites/ui/panel_blue", {.slice = kit::kPanelSlice});
  // The starting text repeats the 60 that BuildSplat sets as playTimeSec; change both together.
  hud->txtTime = kit::Label(clock->gameObject(), "Value", kit::Fill(), "60",
                            {.size = 64, .color = kit::kInk, .wrap = false});

  // The countdown component sits on the label's own object, and the text stays empty until
  // something sets it.
  kit::Label(root, "Countdown", kit::Center({0, 40}, {600, 420}), "",
             {.size = 320, .color = kit::kCoral, .wrap = false})
      ->gameObject()
      ->AddComponent<Velgra::Peeklet::PLSplatTxtCountdown>();

  auto* pause = kit::Node(root, "PauseControl", kit::Fill())->AddComponent<Velgra::Peeklet::PLSplatPause>();
  // Both sprites are set before the button is made, because the button takes its first picture
  // from spritePause.
  pause->spritePause = kit::SpriteNamed("sprites/ui/icon_pause");
  pause->spritePlay = kit::SpriteNamed("sprites/ui/icon_play");
  // A plain picture that takes touches, with no action attached here; the pause component receives
  // it together with the overlay.
  pause->btnPause =
      kit::Picture(pause->gameObject(), "BtnPause", kit::At(kit::kTopRight, {-24, -4}, {124, 124}),
                   pause->spritePause, {.fit = kit::Fit::Aspect, .hit = true});
  pause->imgOverlay = overlay;
}

// Fills the game's end logo fields besides building the screen. The logo list is appended to, so a
// second call for the same game would double its entries. Both buttons keep the plain game
// pointer, so the game has to live as long as they do.
void BuildEndScreen(GameObject* screens, PLSplatGame* game) {
  auto* end = kit::Screen(screens, "end", kit::Fill(), {.transition = kit::Transition::Pop});
  GameObject* root = end->gameObject();
  kit::Solid(root, "Backdrop", kit::Fill(), Color(kit::kInk.r, kit::kInk.g, kit::kInk.b, 0.4f), true);
  Image* panel = kit::Picture(root, "Panel", kit::Center({0, -20}, {860, 720}), "sprites/ui/panel",
                              {.slice = kit::kPanelSlice});
  GameObject* box = panel->gameObject();
  // the logos are pictures with words: each language has its own
  auto logo = [](const char* name) { return Kibero::Texts::LocalResource(name, {".png"}); };
  // The first logo shown is also the first entry of the list below. The language's file is looked
  // up here, while the scene is being built.
  game->imgEndLogo = kit::Picture(box, "Logo", kit::At(kit::kTop, {0, 120}, {600, 300}),
                                  logo("sprites/arcade/logo_great"), {.fit = kit::Fit::Aspect});
  for (const char* name :
       {"sprites/arcade/logo_great", "sprites/arcade/logo_super", "sprites/arcade/logo_wow"})
    game->endLogoSprites.push_back(kit::SpriteNamed(logo(name)));

  // Two rows around the middle of the box: the score at 70 above it and the best score at 80
  // below, each with its icon on the left. Left alignment keeps the numbers next to their icons
  // whatever their length.
  auto* scores = kit::Node(box, "Scores", kit::Center({0, 40}, {700, 300}))
                     ->AddComponent<Velgra::Peeklet::PLSplatEndScore>();
  GameObject* rows = scores->gameObject();
  kit::Picture(rows, "ScoreIcon", kit::Center({-150, 70}, {130, 130}), "sprites/fx/star",
               {.fit = kit::Fit::Aspect});
  scores->txtScore =
      kit::Label(rows, "Score", kit::Center({60, 70}, {280, 150}), "0",
                 {.size = 130, .color = kit::kCoral, .align = TextAnchor::MiddleLeft, .wrap = false});
  kit::Picture(rows, "BestIcon", kit::Center({-150, -80}, {110, 110}), "sprites/ui/crown",
               {.fit = kit::Fit::Aspect});
  scores->txtBest =
      kit::Label(rows, "Best", kit::Center({60, -80}, {280, 110}), "0",
                 {.size = 80, .color = kit::kInk, .align = TextAnchor::MiddleLeft, .wrap = false});
  scores->newBestMark = kit::Picture(rows, "NewBest", kit::Center({230, 110}, {110, 110}),
                                     "sprites/fx/sparkle", {.fit = kit::Fit::Aspect})
                            ->gameObject();

  // Restart is passed as it is, whereas Home is wrapped in SoundsItself. An action that plays the
  // tap itself needs the wrapper, so moving such a sound into or out of an action means changing
  // the wrapping too.
  kit::IconButton(box, "Restart", kit::At(kit::kBottom, {-130, 60}, {170, 170}), "sprites/ui/icon_replay",
                  [game] { game->Restart(); });
  kit::IconButton(box, "Home", kit::At(kit::kBottom, {130, 60}, {170, 170}), "sprites/ui/icon_home",
                  kit::SoundsItself([game] { game->Back(); }));  // Back plays the tap
}

// Three drops cut from one splat picture; colour has to be 0 to 5, the numbers BuildSplat loads
// for the splash. Gravity pulls them back within their life: a drop thrown straight up at 560
// peaks after 560 / 1200, about 0.47 s, some 130 above its start.
kit::EffectLook Drops(int colour) {
  return {.sprite = "sprites/arcade/splat_" + std::to_string(colour),
          .count = 3,
          .speed = {260, 560},
          .lifetime = {0.45f, 0.8f},
          .size = {34, 64},
          .gravity = {0, -1200}};
}

// Pairs each effect with the id it goes by in the pool. The looks start as separate copies of
// StarBurst, so changing one leaves the others alone. One splat throws 3 x 3 = 9 drops in three
// colours, and one bonus throws 8 stars and 8 sparkles.
std::vector<Kibero::TwoDee::KParticlePool::TemplateConfig> SplatEffects() {
  kit::EffectLook sparkles = kit::StarBurst();
  sparkles.sprite = "sprites/fx/sparkle";
  sparkles.count = 8;
  kit::EffectLook stars = kit::StarBurst();
  stars.count = 8;
  kit::EffectLook bigStars = kit::StarBurst();
  // The end burst's stars get a speed and a life of their own, set apart from the bonus stars
  // above.
  bigStars.count = 10;
  bigStars.speed = {700, 1200};
  bigStars.lifetime = {1.2f, 1.8f};
  bigStars.spread = 70;
  return {{kit::ParticleEffect("Splat", {Drops(0), Drops(2), Drops(4)}), "splat", 4, true},
          {kit::ParticleEffect("Bonus", {stars, sparkles}), "bonus", 2, true},
          {kit::ParticleEffect("End", {kit::Confetti(0), kit::Confetti(1), kit::Confetti(2), kit::Confetti(3),
                                       kit::Confetti(4), bigStars}),
           "end", 1, false}};
}

}  // namespace

void BuildSplat(World& world) {
  BuildEngine(world);
  kit::SceneCamera(world, Color::Rgb255(140, 206, 250));
  GameObject* canvas = kit::SceneCanvas(world, "Canvas");
  kit::Picture(canvas, "Background", kit::Fill(), "sprites/arcade/bg_arcade")
      ->gameObject()
      ->AddComponent<Velgra::VGCoverFit>();

  GameObject* gameObj = kit::Node(canvas, "Game", kit::Fill());
  auto* game = gameObj->AddComponent<PLSplatGame>();
  game->countdownSec = 3;
  game->playTimeSec = 60;

  // Loaded once and then copied into each lane's template, so the lanes draw on the same set of
  // pictures.
  const std::vector<PLSplatObject::ObjectModel> models =
      PLSplatObject::LoadModels("data/arcade/splat_objects");
  for (std::size_t i = 0; i < std::size(kLanes); ++i) {
    const Lane& lane = kLanes[i];
    // Stretches from the left to the right edge, 100 above and below the lane's centre: the first
    // lane, at 205, covers 105 to 305.
    GameObject* laneObj = kit::Node(gameObj, "Lane" + std::to_string(i),
                                    kit::Span(kit::kLeft, kit::kRight, {0, lane.y - 100}, {0, lane.y + 100}));
    auto* container = laneObj->AddComponent<KArcShootObjectContainer>();
    container->objectTemplate = FlyingObject(models);
    container->maxObject = 8;
    container->distanceAppearance = lane.distanceAppearance;
    container->startAppearance = lane.from;
  }
  // Has no sprite until one is set; the candidates are added below in the order of their file
  // numbers, so index 3 is splat_3.
  auto* splash =
      kit::Picture(gameObj, "Splash", kit::Center({0, 0}, {175, 175}), SpritePtr{}, {.fit = kit::Fit::Aspect})
          ->gameObject()
          ->AddComponent<Velgra::Peeklet::PLSplatSplash>();
  for (int i = 0; i < 6; ++i)
    splash->sprites.push_back(kit::SpriteNamed("sprites/arcade/splat_" + std::to_string(i)));

  auto* screens = kit::ScreenManager(canvas, "Screens", kit::Fill());
  BuildPlayScreen(screens->gameObject());
  BuildEndScreen(screens->gameObject(), game);
  game->screenManager = screens;

  auto* particles = kit::ParticlePool(canvas, "Particles", SplatEffects());
  // Lists the game and the screens; the particle pool is a separate child of the canvas and is not
  // among them.
  game->rootObjects = {Ref<GameObject>(gameObj), Ref<GameObject>(screens->gameObject())};

  world.CreateObject("SceneStarter")
      ->AddComponent<Kibero::Core::SceneStarter>()
      ->SetSceneControllerObjs({particles->gameObject(), gameObj});
}

}  // namespace scenes
