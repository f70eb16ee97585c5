#pragma once
// One word of the word bar: a plate, the word and a check mark shown once the object is found; a
// bonus object's word has its colour and a mark.
#include "anim/VGTweens.h"
#include "content/GameObjectModel.h"
#include "platform/base/Math.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"

namespace Velgra::Hog {

class HogGameBarBase;
class HogGameObject;

class HogGameBarTextItem : public platform::Component {
 public:
  // Scene data.
  platform::Child<platform::Image> imgBase = nullptr;
  platform::Child<platform::Text> txt = nullptr;
  platform::Child<platform::Image> imgCheck = nullptr;
  platform::Child<platform::Image> imgBonus =
      nullptr;  // a bonus object's mark beside its colour, hidden otherwise
  platform::Color colBonus{1.0f, 0.55f, 0.0f, 1.0f};

  const GameObjectModel& Model() const { return _model; }
  void SetModel(const GameObjectModel& model);

  void InitItem(HogGameBarBase* controller, const GameObjectModel& model);
  void OnObjectFound(HogGameObject& obj);
  void UpdateItem(float dt) { _tweener.Update(dt); }
  VGTweens& Tweener() { return _tweener; }

  // Every blank-separated piece with its first character upper-cased.
  static std::string Capitalize(const std::string& text);
  // The word as the bar shows it in the current language: capitalised in English, with its first
  // letter upper-cased in the others ("Pomme de terre").
  static std::string Shown(const std::string& text);

 private:
  GameObjectModel _model;
  VGTweens _tweener;
};

// The bar binds its items (Bind(*item)): the world then runs UpdateItem.
inline void TickHelper(HogGameBarTextItem& item, float dt) { item.UpdateItem(dt); }

}  // namespace Velgra::Hog
