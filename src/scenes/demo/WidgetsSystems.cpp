/*
 * Builds the objects of four engine-wide systems and connects their components to the parts they
 * drive. Each builder creates a root under the given parent, fills the system's public fields and
 * returns the root. The three visual systems sit on canvases of their own, layered by the sort
 * orders below, while audio has none. Art is optional: where a sprite fails to load, a generated
 * shape takes its place, except for the logo, which is left out.
 */
#include "scenes/demo/WidgetsSystems.h"

#include "scenes/demo/WidgetsLayout.h"

#include <string>

#include "audio/KAudioSystem.h"
#include "audio/KSfxManager.h"
#include "audio/KSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"
#include "ui/UiShapes.h"
#include "ui/VGAlertSystem.h"
#include "ui/VGLoader.h"
#include "ui/VGSceneLoader.h"

namespace scenes {

using namespace platform;
using Kibero::UI::UiShapes;
using namespace scenes::widgets;

namespace {

// Higher draws on top: the curtain covers the loader, and the loader covers the alert.
constexpr int kCurtainOrder = 300, kAlertOrder = 200, kLoaderOrder = 250;

// A root canvas on the 1920x1080 reference with the given sort order.
GameObject* SystemCanvas(GameObject* parent, const std::string& name, int order) {
  GameObject* go = parent->world().CreateObject(name, parent);
  AddRectTransform(go);
  go->AddComponent<Canvas>()->SetSortOrder(order);
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution({1920, 1080});
  // Expand keeps at least the reference area visible: a 1440x1080 screen scales by 0.75 and gives
  // a 1920x1440 canvas.
  scaler->SetMatchMode(CanvasScaler::ScreenMatchMode::Expand);
  return go;
}

// The outer 68 on each side keeps its shape while the middle stretches to the box.
SpritePtr Panel(const char* resource) { return Sliced(resource, {68, 68, 68, 68}); }

// A round button: a coloured disc with the art's icon, or a generated glyph.
Image* RoundButton(GameObject* parent, const std::string& name, Vec2 pos, const char* icon,
                   const SpritePtr& glyph, Color disc) {
  GameObject* go = Node(parent, name, pos, {150, 150});
  // Loaded art is the whole button; the disc and glyph are built only when it is missing.
  if (auto art = Sprite::Load(icon)) return Picture(go, art);
  Image* img = Picture(go, UiShapes::Disc(), disc);
  // The glyph ignores hits so that taps land on the disc, the image returned to the caller.
  Picture(Node(go, "Glyph", {0, 0}, {96, 96}), glyph)->SetRaycastTarget(false);
  return img;
}

}  // namespace

GameObject* BuildSceneLoaderSystem(GameObject* parent) {
  GameObject* root = parent->world().CreateObject("SceneLoader", parent);
  auto* loader = root->AddComponent<Velgra::VGSceneLoader>();
  GameObject* canvas = SystemCanvas(root, "Curtain", kCurtainOrder);
  // The group sits on the canvas, so one alpha fades tint, glow and logo together.
  loader->canvasGroup = canvas->AddComponent<CanvasGroup>();
  // a soft lilac curtain with a gentle glow and the logo in the middle
  Picture(FullScreen(canvas, "Tint"), nullptr, Color::Rgb255(190, 178, 238));
  Picture(Node(canvas, "Glow", {0, 0}, {1000, 1000}), UiShapes::Glow(), Color(1, 1, 1, 0.7f))->SetRaycastTarget(false);
  if (auto logo = Sprite::Load("sprites/ui/logo")) {
    Image* img = Picture(Node(canvas, "Logo", {0, 20}, {700, 400}), logo);
    img->SetPreserveAspect(true);
    img->SetRaycastTarget(false);
  }
  return root;
}

GameObject* BuildAlertSystem(GameObject* parent) {
  GameObject* root = SystemCanvas(parent, "Alert", kAlertOrder);
  auto* alert = root->AddComponent<Velgra::VGAlertSystem>();
  alert->canvasGroup = root->AddComponent<CanvasGroup>();
  // Created first, so it lies behind the box and catches taps that miss it.
  GameObject* backdrop = FullScreen(root, "Backdrop");
  Picture(backdrop, nullptr, Color(0.16f, 0.14f, 0.3f, 0.45f));
  alert->closeTriggers = {backdrop};

  // the shadow is a sibling drawn before the box; it does not pulse with it
  Picture(Node(root, "Shadow", {0, 6}, {860, 560}), Panel("sprites/ui/panel"), Color(0.2f, 0.15f, 0.35f, 0.3f), false);
  GameObject* box = Node(root, "Box", {0, 20}, {860, 560});
  // The box takes hits by default, which keeps taps on it from reaching the closing backdrop.
  Picture(box, Panel("sprites/ui/panel"));
  alert->box = box->GetComponent<RectTransform>();
  alert->txtTitle = LabelOn(Node(box, "Title", {0, 185}, {760, 90}), "", 64, Color::Rgb255(239, 100, 97));
  auto* content = LabelOn(Node(box, "Content", {0, 40}, {740, 180}), "", 42);
  content->SetHorizontalOverflow(Text::HorizontalOverflow::Wrap);
  alert->txtContent = content;
  alert->imgYes = RoundButton(box, "Yes", {-130, -170}, "sprites/ui/icon_yes", UiShapes::Tick(), Color::Rgb255(110, 196, 120));
  alert->imgNo = RoundButton(box, "No", {130, -170}, "sprites/ui/icon_no", UiShapes::Cross(), Color::Rgb255(239, 100, 97));
  return root;
}

GameObject* BuildLoaderSystem(GameObject* parent) {
  GameObject* root = parent->world().CreateObject("Loader", parent);
  auto* loader = root->AddComponent<Velgra::VGLoader>();
  GameObject* canvas = SystemCanvas(root, "LoadingCanvas", kLoaderOrder);
  loader->loadingCanvas = canvas->GetComponent<Canvas>();
  GameObject* pill = Node(canvas, "Pill", {0, -380}, {420, 140});
  // Pill and dots refuse hits, so they do not block touches meant for what lies below.
  Picture(pill, UiShapes::RoundedPanel(), Color(kInk.r, kInk.g, kInk.b, 0.85f))->SetRaycastTarget(false);
  SpritePtr dot = Sprite::Load("sprites/ui/dot");
  if (!dot) dot = UiShapes::Disc();
  // Dots stand at x = -120, -40, 40 and 120, and enter the icon list from left to right.
  for (int i = 0; i < 4; ++i) {
    auto* img = Picture(Node(pill, "Dot" + std::to_string(i), {-120.0f + 80 * i, 0}, {56, 56}), dot);
    img->SetRaycastTarget(false);
    loader->icons.push_back(img);
  }
  return root;
}

GameObject* BuildAudioSystem(GameObject* parent, std::vector<Kibero::Audio::KBgmManager::BgmsData> playlists) {
  World& world = parent->world();
  GameObject* root = world.CreateObject("Audio", parent);
  root->AddComponent<Kibero::Audio::KAudioSystem>();
  auto* sfx = world.CreateObject("Sfx", root)->AddComponent<Kibero::Audio::KSfxManager>();
  // A factory, not a finished object: each call makes a new voice under the parent it is given.
  sfx->templateSound = [](GameObject* p) {
    GameObject* voice = p->world().CreateObject("Voice", p);
    voice->AddComponent<AudioSource>();
    voice->AddComponent<Kibero::Audio::KSound>();
    return voice;
  };
  auto* bgm = world.CreateObject("Bgm", root)->AddComponent<Kibero::Audio::KBgmManager>();
  GameObject* music = world.CreateObject("Music", bgm->gameObject());
  // The same 0.5 that the demo's music toggle sets when switched on.
  music->AddComponent<AudioSource>()->SetVolume(0.5f);
  bgm->soundSource = music->AddComponent<Kibero::Audio::KSound>();
  bgm->bgms = std::move(playlists);
  return root;
}

}  // namespace scenes
