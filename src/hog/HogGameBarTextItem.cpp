#include "hog/HogGameBarTextItem.h"

#include <algorithm>
#include <cctype>

#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace Velgra::Hog {

std::string HogGameBarTextItem::Capitalize(const std::string& text) {
  std::string out = text;
  bool start = true;
  for (char& c : out) {
    if (start && c != ' ') c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    start = c == ' ';
  }
  return out;
}

void HogGameBarTextItem::SetModel(const GameObjectModel& model) {
  _model = model;
  if (txt) txt->SetText(Capitalize(model.Text));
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
  pulse.Cur = [plate](platform::Vec2 s) {
    if (plate) plate->SetLocalScale({s.x, s.y, 1});
  };
  _tweener.Pulse(pulse);
}

}  // namespace Velgra::Hog
