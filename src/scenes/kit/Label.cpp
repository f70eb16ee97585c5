/*
 * Creates text components: Label makes the rectangle and LabelOn puts the styled text on it.
 */
#include "scenes/kit/Label.h"

namespace scenes::kit {

using namespace platform;

Text* LabelOn(GameObject* go, const std::string& text, const LabelLook& look) {
  auto* t = go->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(look.size);
  t->SetColor(look.color);
  t->SetAlignment(look.align);
  t->SetHorizontalOverflow(look.wrap ? Text::HorizontalOverflow::Wrap : Text::HorizontalOverflow::Overflow);
  // At the default of 0 best fit is left untouched.
  if (look.minSize > 0) {
    t->SetBestFit(true);
    t->SetMinFontSize(look.minSize);
  }
  // Captions lie over their buttons' pictures, so the tap has to pass through the text.
  t->SetRaycastTarget(false);
  return t;
}

Text* Label(GameObject* parent, const std::string& name, const Place& at, const std::string& text,
            const LabelLook& look) {
  return LabelOn(Node(parent, name, at), text, look);
}

}  // namespace scenes::kit
