/*
 * Creates text objects and ties them to the current language. Label makes the rectangle and
 * LabelOn puts the text on it; TextLabel looks up a key's text for the first showing, then
 * InLanguage attaches a LanguageText holding the key.
 */
#include "scenes/kit/Label.h"

#include "ui/LanguageText.h"
#include "util/Texts.h"

namespace scenes::kit {

using namespace platform;

Text* LabelOn(GameObject* go, const std::string& text, const LabelLook& look) {
  auto* t = go->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(look.size);
  t->SetColor(look.color);
  t->SetAlignment(look.align);
  t->SetHorizontalOverflow(look.wrap ? Text::HorizontalOverflow::Wrap : Text::HorizontalOverflow::Overflow);
  if (look.minSize > 0) {
    t->SetBestFit(true);
    t->SetMinFontSize(look.minSize);
  }
  t->SetRaycastTarget(false);
  return t;
}

Text* Label(GameObject* parent, const std::string& name, const Place& at, const std::string& text,
            const LabelLook& look) {
  return LabelOn(Node(parent, name, at), text, look);
}

Text* TextLabel(GameObject* parent, const std::string& name, const Place& at, const std::string& key,
                LabelLook look) {
  // Integer half: size 70 may shrink to 35. LabelOn turns best fit on only for a minSize above 0.
  if (look.minSize <= 0) look.minSize = look.size / 2;
  return InLanguage(Label(parent, name, at, Kibero::Texts::Get(key), look), key);
}

Text* InLanguage(Text* label, const std::string& key) {
  if (!label) return label;
  auto* keep = label->gameObject()->AddComponent<Kibero::UI::LanguageText>();
  keep->key = key;
  return label;
}

// Compose is stored, not called here, so whatever it captures must stay valid as long as the
// label's component does.
Text* InLanguage(Text* label, std::function<std::string()> compose) {
  if (!label) return label;
  auto* keep = label->gameObject()->AddComponent<Kibero::UI::LanguageText>();
  keep->compose = std::move(compose);
  return label;
}

}  // namespace scenes::kit
