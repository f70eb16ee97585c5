#include "scenes/demo/TweensScene.h"

#include <string>

#include "platform/gui/Camera.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/scene/World.h"
#include "scenes/demo/DemoWidgets.h"
#include "scenes/demo/ShowcaseArt.h"
#include "scenes/demo/TweensDemo.h"
#include "tween/Easing.h"

namespace scenes {

using namespace platform;

namespace {

constexpr Color kInk = Color::Rgb255(52, 58, 94);
constexpr Color kPaper = Color::Rgb255(250, 244, 232);
constexpr float kRowHeight = 38;
constexpr float kTrackLeft = 300;
constexpr float kTrackRight = 1500;
constexpr float kTop = 96;

// A UI rectangle under parent, placed by its pivot from the anchor.
GameObject* Box(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
  GameObject* go = parent->world().CreateObject(name, parent);
  auto* rt = AddRectTransform(go);
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return go;
}


// One row per easing curve: its name, a track, and the sprite that runs along it.
void EasingRows(GameObject* canvas, tweens::TweensDemo* demo, const SpritePtr& star) {
  // Anchored at the left middle, so that the column stays centred at every aspect ratio.
  const Vec2 topLeft{0, 0.5f};
  for (int i = 0; i < Kibero::Tween::kEasingCount; ++i) {
    const float y = 540 - kTop - kRowHeight * static_cast<float>(i);
    const std::string name = Kibero::Tween::EasingName(static_cast<Kibero::Tween::Easing>(i));
    demo::AddCaption(Box(canvas, "Label" + name, topLeft, {0, 0.5f}, {40, y}, {240, kRowHeight}), name, 26,
            TextAnchor::MiddleRight);
    demo::AddPicture(Box(canvas, "Track" + name, topLeft, {0, 0.5f}, {kTrackLeft, y}, {kTrackRight - kTrackLeft, 3}),
            kInk.WithAlpha(i % 2 ? 0.15f : 0.3f));
    GameObject* runner = Box(canvas, "Runner" + name, topLeft, {0.5f, 0.5f}, {kTrackLeft, y}, {34, 34});
    demo::AddPicture(runner, demo::Hue(i), star);
    demo->AddRunner(runner, kTrackRight);
  }
}

void SidePanel(GameObject* canvas, tweens::TweensDemo* demo, const SpritePtr& panel, const SpritePtr& star) {
  GameObject* side = Box(canvas, "Side", {1, 0.5f}, {1, 0.5f}, {-30, -20}, {330, 900});
  demo::AddPicture(side, Color(1, 1, 1, 0.8f), panel);

  demo::AddCaption(Box(side, "ChainTitle", {0.5f, 1}, {0.5f, 1}, {0, -20}, {300, 50}), "Chain, step by step", 30,
          TextAnchor::MiddleCenter);
  GameObject* chained = Box(side, "Chained", {0.5f, 1}, {0.5f, 0.5f}, {0, -400}, {110, 110});
  demo::AddPicture(chained, Color::Rgb255(80, 160, 230), star);
  demo->SetChainTarget(chained);

  demo::AddCaption(Box(side, "PulseTitle", {0.5f, 0}, {0.5f, 0}, {0, 330}, {300, 50}), "Pulse", 30,
          TextAnchor::MiddleCenter);
  GameObject* button = Box(side, "PulseButton", {0.5f, 0}, {0.5f, 0.5f}, {0, 250}, {220, 90});
  demo::AddPicture(button, Color::Rgb255(110, 196, 120), panel);
  demo::AddCaption(Box(button, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {220, 90}), "Play", 40,
          TextAnchor::MiddleCenter, Color::White());
  demo->SetPulseTarget(button);

  demo::AddCaption(Box(side, "CountTitle", {0.5f, 0}, {0.5f, 0}, {0, 110}, {300, 50}), "Number", 30,
          TextAnchor::MiddleCenter);
  GameObject* count = Box(side, "Count", {0.5f, 0}, {0.5f, 0.5f}, {0, 70}, {300, 60});
  demo::AddCaption(count, "0", 48, TextAnchor::MiddleCenter, Color::Rgb255(239, 100, 97));
  demo->SetCounter(count);
}

}  // namespace

void BuildTweens(World& world) {
  GameObject* cam = world.CreateObject("Main Camera");
  cam->AddComponent<Camera>()->SetBackgroundColor(kPaper);

  GameObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution({1920, 1080});
  scaler->SetMatchMode(CanvasScaler::ScreenMatchMode::Expand);
  auto* demo = canvas->AddComponent<tweens::TweensDemo>();

  const SpritePtr panel = showcase::RoundedPanel(64, 22, 4, Color::White(), Color(1, 1, 1, 0.55f));
  const SpritePtr star = showcase::Star(96);

  demo::AddCaption(Box(canvas, "Title", {0, 0.5f}, {0, 1}, {40, 540 - 18}, {1400, 56}),
          "Tweens: one easing curve per row", 40, TextAnchor::MiddleLeft);
  EasingRows(canvas, demo, star);
  SidePanel(canvas, demo, panel, star);
}

}  // namespace scenes
