#include "log/VGLogger.h"
#include "platform/gui/Text.h"
#include "platform/scene/World.h"
#include "scenes/engine/SystemTemplates.h"
#include "scenes/kit/Canvases.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Picture.h"

namespace scenes {

using namespace platform;

// The on-screen log: a small toggle in the bottom-left corner and, while showing, a dark panel
// with the newest lines that fit. Disabled (and so invisible) until enabled.
GameObject* BuildLoggerSystem(GameObject* parent) {
  GameObject* root = parent->world().CreateObject("Logger", parent);
  auto* logger = root->AddComponent<Velgra::VGLogger>();
  GameObject* canvas = kit::SystemCanvas(root, "LoggerCanvas", kit::kLogOrder);

  GameObject* area =
      kit::Solid(canvas, "TextArea", kit::Span(kit::kBottomLeft, kit::kTopRight, {40, 150}, {-40, -40}),
                 Color(0.05f, 0.05f, 0.1f, 0.82f), true)
          ->gameObject();
  Text* text = kit::Label(area, "TxtLogger", kit::Fill(24), "",
                          {.size = 28, .color = Color::White(), .align = TextAnchor::LowerLeft});
  text->SetKeepLastLines(true);

  Image* toggler =
      kit::Solid(canvas, "BgToggler", kit::At(kit::kBottomLeft, {130, 60}, {220, 90}), Color::White(), true);
  Text* togglerText = kit::Label(toggler->gameObject(), "TxtToggler", kit::Fill(8), "Show Log", {.size = 34});

  logger->TextArea = area;
  logger->TxtLogger = text;
  logger->BgToggler = toggler;
  logger->TxtToggler = togglerText;
  return root;
}

}  // namespace scenes
