#include <string>

#include "platform/gui/Canvas.h"
#include "platform/scene/World.h"
#include "scenes/engine/SystemTemplates.h"
#include "scenes/kit/Canvases.h"
#include "scenes/kit/Look.h"
#include "scenes/kit/Picture.h"
#include "ui/UiShapes.h"
#include "ui/VGLoader.h"

namespace scenes {

using namespace platform;
using Kibero::UI::UiShapes;

// The busy indicator: four dots in a dark pill near the bottom of the screen, and a tap blocker over
// the scene (below the alert and the parental gate) while they show.
GameObject* BuildLoaderSystem(GameObject* parent) {
  GameObject* root = parent->world().CreateObject("Loader", parent);
  auto* loader = root->AddComponent<Velgra::VGLoader>();
  GameObject* canvas = kit::SystemCanvas(root, "LoadingCanvas", kit::kLoaderOrder);
  loader->loadingCanvas = canvas->GetComponent<Canvas>();
  GameObject* blocker = kit::SystemCanvas(root, "TapBlocker", kit::kBlockerOrder);
  kit::TapArea(blocker, "Area", kit::Fill());
  loader->tapBlocker = blocker;
  GameObject* pill =
      kit::Picture(canvas, "Pill", kit::Center({0, -380}, {420, 140}), UiShapes::RoundedPanel(),
                   {.color = Color(kit::kInk.r, kit::kInk.g, kit::kInk.b, 0.85f)})
          ->gameObject();
  SpritePtr dot = Sprite::Load("sprites/ui/dot");
  if (!dot) dot = UiShapes::Disc();
  for (int i = 0; i < 4; ++i)
    loader->icons.push_back(
        kit::Picture(pill, "Dot" + std::to_string(i), kit::Center({-120.0f + 80 * i, 0}, {56, 56}), dot));
  return root;
}

}  // namespace scenes
