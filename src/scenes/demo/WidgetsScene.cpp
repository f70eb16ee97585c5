/*
 * Builds a showcase scene in code and wires its widgets to one WidgetsDemo component, which the
 * buttons call back into. BuildWidgets sets up the engine, camera and canvas first, then adds the
 * visible parts from back to front, since later siblings on a canvas draw over earlier ones.
 * DemoScreen and Tabs fill the two larger areas. One touch surface on the background is shared by
 * the demo and the particle player. The scene starter comes last because it takes objects made
 * before it.
 */
#include "scenes/demo/WidgetsScene.h"

#include <string>

#include "core/SceneStarter.h"
#include "effects/KParticlePool.h"
#include "platform/app/Application.h"
#include "platform/scene/World.h"
#include "scenes/DemoScenes.h"
#include "scenes/demo/WidgetsDemo.h"
#include "scenes/engine/BuildEngine.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Canvases.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/ParticleEffect.h"
#include "scenes/kit/Picture.h"
#include "scenes/kit/Screen.h"
#include "ui/UiShapes.h"

namespace scenes {

using namespace platform;
using namespace scenes::widgets;

namespace {

// Used for both the camera and the full-size background, so the two always match.
constexpr Color kPaper = Color::Rgb255(255, 247, 232);

// Falls back to a generated rounded panel when the art gives no sprite, so callers get a panel
// shape either way.
SpritePtr Panel(const char* art) {
  SpritePtr sprite = kit::SlicedSprite(art, kit::kPanelSlice);
  return sprite ? sprite : Kibero::UI::UiShapes::RoundedPanel();
}

// One of the two demo screens: a panel with a title, a picture and its id.
void DemoScreen(GameObject* parent, const std::string& id, const std::string& title, const char* picture,
                Color tint, bool isDefault) {
  // The id goes into the object's name and the caption: "a" gives Screen_a, the path in
  // widgets_path, and the caption screen "a".
  GameObject* go =
      kit::Screen(parent, id, kit::Center({0, 0}, {640, 560}), {.isDefault = isDefault})->gameObject();
  kit::PictureOn(go, Panel("sprites/ui/panel"), {.color = tint});
  kit::Label(go, "Label", kit::Center({0, 200}, {600, 80}), title, {.size = 56});
  kit::Picture(go, "Picture", kit::Center({0, -20}, {300, 300}), picture, {.fit = kit::Fit::Aspect});
  kit::Label(go, "Label", kit::Center({0, -220}, {600, 60}), "screen \"" + id + "\"",
             {.size = 34, .color = kit::kInk.WithAlpha(0.7f)});
}

// Only the two empty parents are made here. The bars and pages come from the two builder lambdas,
// which capture nothing and so can be kept in tabConfig after this function returns.
void Tabs(GameObject* canvas, WidgetsDemo* demo) {
  GameObject* area =
      kit::Node(canvas, "Tabs", kit::At(kit::kRight, {-380, -10}, {640, 700}).WithPivot(kit::kCenter));
  GameObject* bars = kit::Node(area, "Bars", kit::Center({0, 280}, {600, 110}));
  GameObject* contents = kit::Node(area, "Contents", kit::Center({0, -60}, {620, 520}));
  auto bar = [](GameObject* parent) {
    // The child count is read before the new tab is added, so it serves as the tab's index: 0, 1,
    // 2 give x = -200, 0, 200. At 180 wide the tabs are 20 apart, and a fourth would land at 400,
    // outside the 600-wide bar area.
    int i = static_cast<int>(parent->ChildCount());
    auto* tab = kit::Node(parent, "Tab" + std::to_string(i), kit::Center({-200.0f + 200 * i, 0}, {180, 96}))
                    ->AddComponent<TabBar>();
    tab->idle = kit::SlicedSprite("sprites/ui/button_blue", kit::kButtonSlice);
    tab->current = kit::SlicedSprite("sprites/ui/button_orange", kit::kButtonSlice);
    tab->background = kit::PictureOn(tab->gameObject(), tab->idle, {.hit = true});
    tab->label = kit::Label(tab->gameObject(), "Label", kit::Center({0, 3}, {170, 80}), "",
                            {.size = 34, .color = Color::White()});
    return tab->gameObject();
  };
  auto content = [](GameObject* parent) {
    auto* page =
        kit::Node(parent, "Page" + std::to_string(parent->ChildCount()), kit::Center({0, 0}, {620, 520}))
            ->AddComponent<TabContent>();
    kit::PictureOn(page->gameObject(), Panel("sprites/ui/panel"));
    page->label = kit::Label(page->gameObject(), "Label", kit::Center({0, 190}, {580, 70}), "", {.size = 48});
    // Three empty picture slots at x = -185, 0, 185, stored from left to right.
    for (int i = 0; i < 3; ++i)
      page->pictures.push_back(kit::Picture(page->gameObject(), "Pic" + std::to_string(i),
                                            kit::Center({-185.0f + 185 * i, -30}, {170, 170}), SpritePtr(),
                                            {.fit = kit::Fit::Aspect}));
    return page->gameObject();
  };
  demo->tabConfig = {bars, bar, contents, content};
  // Each model has a caption and three sprite paths, as many as a page has picture slots; keep the
  // two counts equal when adding art.
  demo->tabModels = {
      {"Fruit", {"sprites/objects/apple", "sprites/objects/banana", "sprites/objects/avocado"}},
      {"Toys", {"sprites/objects/teddy_bear", "sprites/objects/kite", "sprites/objects/robot"}},
      {"Animals", {"sprites/objects/cat", "sprites/objects/frog", "sprites/objects/elephant"}}};
}

}  // namespace

// BuildEngine must run first: it also applies the player's language before anything else in the
// scene is built.
void BuildWidgets(World& world) {
  BuildEngine(world);
  kit::SceneCamera(world, kPaper);
  GameObject* canvas = kit::SceneCanvas(world, "Canvas");

  GameObject* background = kit::Solid(canvas, "Background", kit::Fill(), kPaper, true)->gameObject();
  auto* surface = background->AddComponent<Kibero::UI::KTouchSurface>();
  // The blobs land at (-600, 300), (20, 40) and (640, 300): i % 2 lowers just the middle one.
  for (int i = 0; i < 3; ++i)  // soft blobs for depth
    kit::Picture(canvas, "Blob" + std::to_string(i),
                 kit::Center({-600.0f + 620 * i, 300.0f - 260 * (i % 2)}, {520, 520}),
                 Kibero::UI::UiShapes::Disc(), {.color = Color(1, 0.85f, 0.7f, 0.35f)});

  kit::Label(canvas, "Label", kit::Center({0, 470}, {900, 110}), "Widgets",
             {.size = 84, .color = kit::kCoral});
  auto* demoObj = world.CreateObject("WidgetsDemo");
  auto* demo = demoObj->AddComponent<WidgetsDemo>();
  demo->status = kit::Label(canvas, "Label", kit::Center({0, -470}, {1400, 70}), "", {.size = 38});
  // The same surface is given to the particle player below, so both work from one source of
  // touches.
  demo->touchSurface = surface;

  // The centre pivot makes the position the column's middle: 260 from the left edge and 420 wide,
  // it spans 50 to 470.
  GameObject* column =
      kit::Node(canvas, "Buttons", kit::At(kit::kLeft, {260, -10}, {420, 800}).WithPivot(kit::kCenter));
  // The column pointer is captured by value; the caller gives only the height, and rows go down in
  // steps of 130, which leaves 20 between buttons 110 tall.
  auto pill = [column](const char* name, const char* caption, float y, kit::Pill look, kit::Action action) {
    kit::PillButton(column, name, kit::Center({0, y}, {380, 110}), caption, look, std::move(action));
  };
  // The actions hold a plain pointer to the demo component, so the buttons must not be used after
  // it is destroyed.
  pill("BtnScreens", "Switch screen", 300, kit::Pill::Green, [demo] { demo->SwitchScreen(); });
  pill("BtnAlert", "Alert", 170, kit::Pill::Orange, [demo] { demo->ShowAlert(); });
  pill("BtnLoader", "Loader", 40, kit::Pill::Blue, [demo] { demo->ShowLoader(); });
  pill("BtnScene", "Change scene", -90, kit::Pill::Green, [demo] { demo->RestartScene(); });
  pill("BtnSound", "Good job!", -220, kit::Pill::Orange, [demo] { demo->PlayGoodJob(); });
  Image* toggle = kit::Picture(column, "MusicToggle", kit::Center({0, -350}, {130, 130}),
                               "sprites/ui/icon_music_on", {.hit = true});
  demo->musicToggle = toggle->gameObject()->AddComponent<Velgra::VGBtnToggle>();
  // The picture was created with the "on" art, so that sprite is read back from it and only the
  // "off" one is looked up by name.
  demo->musicToggle->spriteOn = toggle->GetSprite();
  demo->musicToggle->spriteOff = kit::SpriteNamed("sprites/ui/icon_music_off");

  // The manager has to exist before the screens, which are built as children of its object.
  // Exactly one of them is passed as the default.
  demo->screens = kit::ScreenManager(canvas, "Screens", kit::Center({-140, -10}, {660, 600}));
  DemoScreen(demo->screens->gameObject(), "a", "Screen A", "sprites/objects/airplane",
             Color::Rgb255(214, 236, 255), true);
  DemoScreen(demo->screens->gameObject(), "b", "Screen B", "sprites/objects/ambulance",
             Color::Rgb255(255, 226, 214), false);
  Tabs(canvas, demo);

  auto* pool = kit::ParticlePool(canvas, "Particles",
                                 {{kit::ParticleEffect("burst", kit::StarBurst()), "burst", 3, true},
                                  {kit::ParticleEffect("trail", kit::SparkleTrail()), "trail", 12, true}});
  auto* player = world.CreateObject("ParticlePlayer")->AddComponent<Kibero::TwoDee::KParticlePlayer>();
  player->touchSurface = surface;
  // Must match the id of the "trail" entry in the pool above.
  player->swipeParticleId = "trail";
  demo->particles = player;

  auto* starter = world.CreateObject("SceneStarter")->AddComponent<Kibero::Core::SceneStarter>();
  starter->SetSceneControllerObjs({pool->gameObject(), player->gameObject(), demoObj});
}

// Scenes are registered before the app opens, and a failed Open returns before anything is loaded.
// Time advances in fixed steps, so 60 frames stand for one second whatever the real speed.
bool BootWidgetsHeadless(World& world, Application& app, int frames) {
  RegisterDemoScenes(world);
  AppOptions options;
  options.headless = true;
  options.width = 1920;
  options.height = 1080;
  options.drawEveryFrame = false;
  if (!app.Open(options)) return false;
  world.LoadSceneNow("Widgets");
  app.StepFrames(frames, 1.0f / 60);
  return true;
}

}  // namespace scenes
