#include "scenes/demo/WidgetsScene.h"

#include <string>

#include "core/KEngine.h"
#include "core/SceneStarter.h"
#include "platform/app/Application.h"
#include "platform/gui/Camera.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/ParticleEmitter.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"
#include "scenes/DemoScenes.h"
#include "scenes/demo/WidgetsDemo.h"
#include "scenes/demo/WidgetsLayout.h"
#include "scenes/engine/BuildEngine.h"
#include "tween/TweenFade.h"
#include "tween/TweenScale.h"
#include "ui/KScreen.h"
#include "ui/UiShapes.h"
#include "util/effects/KParticlePool.h"

namespace scenes {

using namespace platform;
using namespace scenes::widgets;
using Kibero::UI::UiShapes;

namespace {

constexpr Color kPaper = Color::Rgb255(255, 247, 232);

// A labelled pill button of the art's 9-slice buttons.
GameObject* Button(GameObject* parent, const std::string& name, const std::string& text, Vec2 pos,
                   const char* art) {
  GameObject* go = Node(parent, name, pos, {380, 110});
  Picture(go, Sliced(art, {60, 56, 60, 56}));
  Label(go, text, 40, {0, 4}, {360, 90}, Color::White());
  return go;
}

// A particle effect template: a burst of one sprite.
Template Effect(const char* name, const char* sprite, int count, FloatRange speed, FloatRange life,
                FloatRange size, Vec2 gravity, Color from, Color to) {
  return [=](GameObject* parent) {
    GameObject* go = parent->world().CreateObject(name, parent);
    auto* e = go->AddComponent<ParticleEmitter>();
    ParticleEmitter::Settings s;
    s.duration = 0.1f;
    s.bursts = {{0, count}};
    s.speed = speed;
    s.lifetime = life;
    s.size = size;
    s.rotation = {0, 360};
    s.angularVelocity = {-180, 180};
    s.gravity = gravity;
    s.startColor = from;
    s.endColor = to;
    s.endSizeFactor = 0.4f;
    e->SetSettings(s);
    SpritePtr sp = Sprite::Load(sprite);
    e->SetSprite(sp ? sp : UiShapes::Disc());
    return go;
  };
}

// One of the two demo screens: a panel that fades and grows in, and fades and shrinks out.
Kibero::UI::KScreen* DemoScreen(GameObject* parent, const std::string& id, const std::string& title,
                                const char* picture, Color tint, bool isDefault) {
  GameObject* go = Node(parent, "Screen_" + id, {0, 0}, {640, 560});
  go->AddComponent<CanvasGroup>();
  auto* screen = go->AddComponent<Kibero::UI::KScreen>();
  screen->id = id;
  screen->isDefault = isDefault;
  Picture(go, Sliced("sprites/ui/panel", {68, 68, 68, 68}), tint, false);
  Label(go, title, 56, {0, 200}, {600, 80});
  Picture(Node(go, "Picture", {0, -20}, {300, 300}), Sprite::Load(picture), Color::White(), false)
      ->SetPreserveAspect(true);
  Label(go, "screen \"" + id + "\"", 34, {0, -220}, {600, 60}, Color(kInk.r, kInk.g, kInk.b, 0.7f));

  using namespace Kibero::Tween;
  auto* fadeIn = go->AddComponent<TweenFade>();
  fadeIn->m_tweenData.m_id = "onshow";
  fadeIn->m_type = TargetType::CanvasGroup;
  fadeIn->m_shouldFlipOnStart = true;
  fadeIn->m_fadeData = {FadeData(1, 0.35f, Easing::OutQuad)};
  auto* growIn = go->AddComponent<TweenScale>();
  growIn->m_tweenData.m_id = "onshow";
  growIn->m_scaleData = {ScaleData({1, 1}, 0.35f, Easing::OutBack)};
  auto* fadeOut = go->AddComponent<TweenFade>();
  fadeOut->m_tweenData.m_id = "onhide";
  fadeOut->m_type = TargetType::CanvasGroup;
  fadeOut->m_shouldFlipOnStart = true;
  fadeOut->m_fadeData = {FadeData(0, 0.25f, Easing::InQuad)};
  auto* shrinkOut = go->AddComponent<TweenScale>();
  shrinkOut->m_tweenData.m_id = "onhide";
  shrinkOut->m_scaleData = {ScaleData({0.8f, 0.8f}, 0.25f, Easing::InQuad)};
  return screen;
}

void Tabs(GameObject* canvas, WidgetsDemo* demo) {
  GameObject* area = Node(canvas, "Tabs", {-380, -10}, {640, 700}, {1, 0.5f});
  GameObject* bars = Node(area, "Bars", {0, 280}, {600, 110});
  GameObject* contents = Node(area, "Contents", {0, -60}, {620, 520});
  auto bar = [](GameObject* parent) {
    int i = static_cast<int>(parent->ChildCount());
    GameObject* go = Node(parent, "Tab" + std::to_string(i), {-200.0f + 200 * i, 0}, {180, 96});
    auto* tab = go->AddComponent<TabBar>();
    tab->idle = Sliced("sprites/ui/button_blue", {60, 56, 60, 56});
    tab->current = Sliced("sprites/ui/button_orange", {60, 56, 60, 56});
    tab->background = Picture(go, tab->idle);
    tab->label = Label(go, "", 34, {0, 3}, {170, 80}, Color::White());
    return go;
  };
  auto content = [](GameObject* parent) {
    GameObject* go = Node(parent, "Page" + std::to_string(parent->ChildCount()), {0, 0}, {620, 520});
    auto* page = go->AddComponent<TabContent>();
    Picture(go, Sliced("sprites/ui/panel", {68, 68, 68, 68}), Color::White(), false);
    page->label = Label(go, "", 48, {0, 190}, {580, 70});
    for (int i = 0; i < 3; ++i) {
      auto* img = Picture(Node(go, "Pic" + std::to_string(i), {-185.0f + 185 * i, -30}, {170, 170}), nullptr,
                          Color::White(), false);
      img->SetPreserveAspect(true);
      page->pictures.push_back(img);
    }
    return go;
  };
  demo->tabConfig = {bars, bar, contents, content};
  demo->tabModels = {
      {"Fruit", {"sprites/objects/apple", "sprites/objects/banana", "sprites/objects/avocado"}},
      {"Toys", {"sprites/objects/teddy_bear", "sprites/objects/kite", "sprites/objects/robot"}},
      {"Animals", {"sprites/objects/cat", "sprites/objects/frog", "sprites/objects/elephant"}}};
}

}  // namespace

void BuildWidgets(World& world) {
  BuildEngine(world);

  world.CreateObject("Main Camera")->AddComponent<Camera>()->SetBackgroundColor(kPaper);
  GameObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution({1920, 1080});
  scaler->SetMatchMode(CanvasScaler::ScreenMatchMode::Expand);

  GameObject* background = FullScreen(canvas, "Background");
  Picture(background, nullptr, kPaper);
  auto* surface = background->AddComponent<Kibero::UI::KTouchSurface>();
  for (int i = 0; i < 3; ++i)  // soft blobs for depth
    Picture(Node(canvas, "Blob" + std::to_string(i), {-600.0f + 620 * i, 300.0f - 260 * (i % 2)}, {520, 520}),
            UiShapes::Disc(), Color(1, 0.85f, 0.7f, 0.35f), false);

  Label(canvas, "Widgets", 84, {0, 470}, {900, 110}, Color::Rgb255(239, 100, 97));
  auto* demoObj = world.CreateObject("WidgetsDemo");
  auto* demo = demoObj->AddComponent<WidgetsDemo>();
  demo->status = Label(canvas, "", 38, {0, -470}, {1400, 70});
  demo->touchSurface = surface;

  GameObject* column = Node(canvas, "Buttons", {260, -10}, {420, 800}, {0, 0.5f});
  demo->btnScreens = Button(column, "BtnScreens", "Switch screen", {0, 300}, "sprites/ui/button_green");
  demo->btnAlert = Button(column, "BtnAlert", "Alert", {0, 170}, "sprites/ui/button_orange");
  demo->btnLoader = Button(column, "BtnLoader", "Loader", {0, 40}, "sprites/ui/button_blue");
  demo->btnScene = Button(column, "BtnScene", "Change scene", {0, -90}, "sprites/ui/button_green");
  demo->btnSound = Button(column, "BtnSound", "Good job!", {0, -220}, "sprites/ui/button_orange");
  GameObject* toggle = Node(column, "MusicToggle", {0, -350}, {130, 130});
  Picture(toggle, Sprite::Load("sprites/ui/icon_music_on"));
  demo->musicToggle = toggle->AddComponent<Velgra::VGBtnToggle>();
  demo->musicToggle->spriteOn = Sprite::Load("sprites/ui/icon_music_on");
  demo->musicToggle->spriteOff = Sprite::Load("sprites/ui/icon_music_off");

  GameObject* screens = Node(canvas, "Screens", {-140, -10}, {660, 600});
  demo->screens = screens->AddComponent<Kibero::UI::KScreenManager>();
  DemoScreen(screens, "a", "Screen A", "sprites/objects/airplane", Color::Rgb255(214, 236, 255), true);
  DemoScreen(screens, "b", "Screen B", "sprites/objects/ambulance", Color::Rgb255(255, 226, 214), false);
  Tabs(canvas, demo);

  GameObject* poolObj = world.CreateObject("Particles", canvas);
  AddRectTransform(poolObj)->Stretch();
  auto* pool = poolObj->AddComponent<Kibero::TwoDee::KParticlePool>();
  pool->templates = {
      {Effect("burst", "sprites/fx/star", 16, {250, 520}, {0.6f, 1.0f}, {36, 60}, {0, -700}, Color::White(),
              Color(1, 1, 1, 0)),
       "burst", 3, true},
      {Effect("trail", "sprites/fx/sparkle", 2, {20, 80}, {0.35f, 0.55f}, {26, 42}, {0, 0}, Color::White(),
              Color(1, 0.9f, 0.5f, 0)),
       "trail", 12, true},
  };
  auto* playerObj = world.CreateObject("ParticlePlayer");
  auto* player = playerObj->AddComponent<Kibero::TwoDee::KParticlePlayer>();
  player->touchSurface = surface;
  player->swipeParticleId = "trail";
  demo->particles = player;

  auto* starter = world.CreateObject("SceneStarter")->AddComponent<Kibero::Core::SceneStarter>();
  starter->SetSceneControllerObjs({poolObj, playerObj, demoObj});
}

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
