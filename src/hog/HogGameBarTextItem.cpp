/*
 * Fills an entry from its model and later switches it to its found look. InitItem sets the word,
 * the dimmed plate and the bonus marks; OnObjectFound makes the plate opaque, shows the check mark
 * and starts a pulse that UpdateItem carries forward each frame.
 */
#include "hog/HogGameBarTextItem.h"

#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "util/StringExt.h"
#include "util/Texts.h"
#include "util/Unicode.h"

namespace Velgra::Hog {

std::string HogGameBarTextItem::Capitalize(const std::string& text) {
  return Kibero::StringExt::Capitalize(text);
}

// In English "red apple" becomes "Red Apple", elsewhere only the first letter of the whole text
// changes.
std::string HogGameBarTextItem::Shown(const std::string& text) {
  // Every word capitalised is English's way; the other languages write a name with one capital.
  if (Kibero::Texts::Language() != Kibero::Texts::kEnglish) return Kibero::Unicode::UpperFirst(text);
  return Capitalize(text);
}

void HogGameBarTextItem::SetModel(const GameObjectModel& model) {
  _model = model;
  if (txt) txt->SetText(Shown(model.Text));
}

void HogGameBarTextItem::InitItem(HogGameBarBase* /*controller*/, const GameObjectModel& model) {
  SetModel(model);
  if (imgBase) imgBase->SetAlpha(0.8f);
  if (model.IsBonus && txt) txt->SetColor(colBonus);
  if (imgBonus) imgBonus->gameObject()->SetActive(model.IsBonus);
}

void HogGameBarTextItem::OnObjectFound(HogGameObject& /*obj*/) {
  if (imgBase) imgBase->SetAlpha(1.0f);
  if (imgCheck) imgCheck->gameObject()->SetActive(true);
  VGTweens::PulseData pulse;
  platform::RectTransform* plate = imgBase ? imgBase->Rect() : nullptr;
  // The tween hands over a 2D scale, so z is held at 1.
  pulse.Cur = [plate](platform::Vec2 s) {
    if (plate) plate->SetLocalScale({s.x, s.y, 1});
  };
  _tweener.Pulse(pulse);
}

}  // namespace Velgra::Hog
