/*
 * Lays out the tween demo and passes the moving objects to one TweensDemo component on the canvas.
 * The left side gets a row per easing curve, the right side a panel with the chain, pulse and
 * number targets. Nothing moves here: the component reads its targets when it starts and animates
 * them from then on.
 */
#include "scenes/demo/TweensScene.h"

#include <string>

#include "platform/scene/World.h"
#include "scenes/demo/DemoWidgets.h"
#include "scenes/demo/ShowcaseArt.h"
#include "scenes/demo/TweensDemo.h"
#include "scenes/kit/Canvases.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Picture.h"
#include "tween/Easing.h"

namespace scenes {

using namespace platform;

namespace {

constexpr Color kPaper = Color::Rgb255(250, 244, 232);
constexpr float kRowHeight = 38;
constexpr float kTrackLeft = 300;
constexpr float kTrackRight = 1500;
constexpr float kTop = 96;

// One row per easing curve: its name, a track, and the sprite that runs along it.
void EasingRows(GameObject* canvas, tweens::TweensDemo* demo, const SpritePtr& star) {
  // Anchored at the left middle, so that the column stays centred at every aspect ratio.
  for (int i = 0; i < Kibero::Tween::kEasingCount; ++i) {
    // Measured from the middle of the left edge, with 540 as the top: row 0 lies at 540 - 96 =
    // 444, row 1 at 406.
    const float y = 540 - kTop - kRowHeight * static_cast<float>(i);
    const std::string name = Kibero::Tween::EasingName(static_cast<Kibero::Tween::Easing>(i));
    // Ends at 40 + 240 = 280, 20 units short of the track.
    kit::Label(canvas, "Label" + name, kit::At(kit::kLeft, {40, y}, {240, kRowHeight}), name,
               {.size = 26, .align = TextAnchor::MiddleRight});
    kit::Solid(canvas, "Track" + name, kit::At(kit::kLeft, {kTrackLeft, y}, {kTrackRight - kTrackLeft, 3}),
               kit::kInk.WithAlpha(i % 2 ? 0.15f : 0.3f));
    // With the pivot in the middle, the star's centre starts on the left end of the track and
    // stops on the right end.
    Image* runner = kit::Picture(canvas, "Runner" + name,
                                 kit::At(kit::kLeft, {kTrackLeft, y}, {34, 34}).WithPivot(kit::kCenter), star,
                                 {.color = demo::Hue(i)});
    // TweensDemo picks the curve by the order of these calls, so there must be one per row, in
    // easing order, or the names no longer match the motion.
    demo->AddRunner(runner->gameObject(), kTrackRight);
  }
}

void SidePanel(GameObject* canvas, tweens::TweensDemo* demo, const SpritePtr& panel, const SpritePtr& star) {
  GameObject* side = kit::Picture(canvas, "Side", kit::At(kit::kRight, {-30, -20}, {330, 900}), panel,
                                  {.color = Color(1, 1, 1, 0.8f)})
                         ->gameObject();
  kit::Label(side, "ChainTitle", kit::At(kit::kTop, {0, -20}, {300, 50}), "Chain, step by step",
             {.size = 30});
  // The chain lifts the star by 180, to -220, and then scales it to 1.6. Its half height of 88
  // reaches -132, still below the title, which ends at -70.
  Image* chained =
      kit::Picture(side, "Chained", kit::At(kit::kTop, {0, -400}, {110, 110}).WithPivot(kit::kCenter), star,
                   {.color = Color::Rgb255(80, 160, 230)});
  demo->SetChainTarget(chained->gameObject());

  kit::Label(side, "PulseTitle", kit::At(kit::kBottom, {0, 330}, {300, 50}), "Pulse", {.size = 30});
  // The middle pivot lets the button swell evenly to all sides; its label is a child and grows
  // with it.
  Image* button =
      kit::Picture(side, "PulseButton", kit::At(kit::kBottom, {0, 250}, {220, 90}).WithPivot(kit::kCenter),
                   panel, {.color = kit::kLeaf});
  kit::Label(button->gameObject(), "Label", kit::Center({0, 0}, {220, 90}), "Play",
             {.size = 40, .color = Color::White()});
  demo->SetPulseTarget(button->gameObject());

  kit::Label(side, "CountTitle", kit::At(kit::kBottom, {0, 110}, {300, 50}), "Number", {.size = 30});
  // Shows "0", the value from which the number tween counts.
  Text* count = kit::Label(side, "Count", kit::At(kit::kBottom, {0, 70}, {300, 60}).WithPivot(kit::kCenter),
                           "0", {.size = 48, .color = kit::kCoral});
  demo->SetCounter(count->gameObject());
}

}  // namespace

void BuildTweens(World& world) {
  kit::SceneCamera(world, kPaper);
  GameObject* canvas = kit::SceneCanvas(world, "Canvas");
  // Added before the targets exist; the two helpers below fill it in.
  auto* demo = canvas->AddComponent<tweens::TweensDemo>();

  const SpritePtr panel = showcase::RoundedPanel(64, 22, 4, Color::White(), Color(1, 1, 1, 0.55f));
  const SpritePtr star = showcase::Star(96);

  kit::Label(canvas, "Title", kit::At(kit::kLeft, {40, 540 - 18}, {1400, 56}).WithPivot(kit::kTopLeft),
             "Tweens: one easing curve per row", {.size = 40, .align = TextAnchor::MiddleLeft});
  EasingRows(canvas, demo, star);
  SidePanel(canvas, demo, panel, star);
}

}  // namespace scenes
