/*
 * Builds the curtain as a loader object with one canvas below it, holding a tint, a glow and a
 * logo. The loader gets a single CanvasGroup for the canvas, so the three pictures can be faded as
 * one.
 */
#include "platform/gui/CanvasGroup.h"
#include "platform/scene/World.h"
#include "scenes/engine/SystemTemplates.h"
#include "scenes/kit/Canvases.h"
#include "scenes/kit/Picture.h"
#include "ui/UiShapes.h"
#include "ui/VGSceneLoader.h"

namespace scenes {

using namespace platform;

// The scene-change curtain: a soft lilac tint with a gentle glow and the logo in the middle.
GameObject* BuildSceneLoaderSystem(GameObject* parent) {
  GameObject* root = parent->world().CreateObject("SceneLoader", parent);
  auto* loader = root->AddComponent<Velgra::VGSceneLoader>();
  // At order 300 the curtain covers the alert and the busy indicator, while the log at 400 stays
  // above it.
  GameObject* canvas = kit::SystemCanvas(root, "Curtain", kit::kCurtainOrder);
  loader->canvasGroup = canvas->AddComponent<CanvasGroup>();
  // The tint fills the screen and takes hits, so taps don't reach the scene below.
  kit::Solid(canvas, "Tint", kit::Fill(), Color::Rgb255(190, 178, 238), true);
  kit::Picture(canvas, "Glow", kit::Center({0, 0}, {1000, 1000}), Kibero::UI::UiShapes::Glow(),
               {.color = Color(1, 1, 1, 0.7f)});
  kit::Picture(canvas, "Logo", kit::Center({0, 20}, {700, 400}), "sprites/ui/logo",
               {.fit = kit::Fit::Aspect});
  return root;
}

}  // namespace scenes
