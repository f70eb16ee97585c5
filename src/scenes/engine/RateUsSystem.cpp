/*
 * Builds the rate-us object tree and hands its parts to a VGRateUs component: the store addresses,
 * the canvas, and the objects whose taps mean love, hate or close. The component sits on the root
 * while everything visible hangs under a child canvas, so switching the canvas off leaves the
 * component's own object active. The triggers are wired last because they need the finished
 * pictures.
 */
#include "platform/gui/Canvas.h"
#include "promo/VGRateUs.h"
#include "promo/VGSidebarCover.h"
#include "scenes/engine/SystemTemplates.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Canvases.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Picture.h"
#include "ui/UiShapes.h"

namespace scenes {

using namespace platform;
using Kibero::UI::UiShapes;

// The rate-us prompt, worded for a grown-up: a question with stars, a love and a hate choice and a
// close button, over a dimmed screen. Hidden until the system shows it; the love choice goes
// through the parental gate.
GameObject* BuildRateUsSystem(GameObject* parent) {
  GameObject* root = parent->world().CreateObject("RateUs", parent);
  auto* rate = root->AddComponent<Velgra::VGRateUs>();
  rate->url = {"https://example.com/apps/peeklet?store=ios", "https://example.com/apps/peeklet?store=google",
               "https://example.com/apps/peeklet?store=amazon"};

  // Order 170 draws the prompt over the promo popup (160) but under alerts (200) and the parental
  // gate (230). The object names from here down also appear in the engine_path constants, so
  // rename them together.
  GameObject* canvas = kit::SystemCanvas(root, "RateUsCanvas", kit::kRateUsOrder);
  rate->rootCanvas = canvas->GetComponent<Canvas>();
  canvas->AddComponent<Velgra::Promo::VGSidebarCover>();
  Image* backdrop = kit::Solid(canvas, "Backdrop", kit::Fill(), Color(0.16f, 0.14f, 0.3f, 0.5f), true);

  // SlicedSprite gives null when the picture is missing; the UiShapes panel then stands in for it.
  SpritePtr panel = kit::SlicedSprite("sprites/ui/panel", kit::kPanelSlice);
  if (!panel) panel = UiShapes::RoundedPanel();
  // The box takes taps itself, so a tap beside its buttons stops here and does not reach the
  // backdrop, which is a close trigger.
  GameObject* box =
      kit::Picture(canvas, "Box", kit::Center({0, 0}, {1120, 720}), panel, {.hit = true})->gameObject();
  kit::TextLabel(box, "Title", kit::At(kit::kTop, {0, -90}, {900, 110}), "rateus.title",
                 {.size = 70, .color = kit::kCoral});
  // The stars form a shallow arch: x runs -300, -150, 0, 150, 300 and y 60, 80, 100, 80, 60.
  for (int i = 0; i < 5; ++i) {
    const float x = (i - 2) * 150.0f, y = (i == 0 || i == 4) ? 60.0f : (i == 2 ? 100.0f : 80.0f);
    kit::Picture(box, "Star" + std::to_string(i), kit::Center({x, y}, {130, 130}), "sprites/fx/star",
                 {.fit = kit::Fit::Aspect});
  }
  kit::TextLabel(box, "Ask", kit::Center({0, -80}, {960, 120}), "rateus.ask",
                 {.size = 44, .wrap = true, .minSize = 32});

  Image* love = kit::Picture(box, "Love", kit::Center({-210, -220}, {360, 130}), "sprites/ui/button_green",
                             {.slice = kit::kButtonSlice, .hit = true});
  kit::TextLabel(love->gameObject(), "Label",
                 kit::Span(kit::kBottomLeft, kit::kTopRight, {26, 14}, {-26, -6}), "rateus.love",
                 {.size = 50, .color = Color::White()});
  Image* hate = kit::Picture(box, "Hate", kit::Center({210, -220}, {360, 130}), "sprites/ui/button_orange",
                             {.slice = kit::kButtonSlice, .hit = true});
  kit::TextLabel(hate->gameObject(), "Label",
                 kit::Span(kit::kBottomLeft, kit::kTopRight, {26, 14}, {-26, -6}), "rateus.hate",
                 {.size = 50, .color = Color::White()});
  Image* close = kit::Picture(box, "Close", kit::At(kit::kTopRight, {-28, -28}, {130, 130}),
                              "sprites/ui/icon_close", {.fit = kit::Fit::Aspect, .hit = true});
  rate->loveTriggers = {love->gameObject()};
  rate->hateTriggers = {hate->gameObject()};
  rate->closeTriggers = {close->gameObject(), backdrop->gameObject()};

  canvas->SetActive(false);  // hidden until the counter shows it
  return root;
}

}  // namespace scenes
