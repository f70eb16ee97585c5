#pragma once
// Clones the bar that the level's bar type asks for, once the item list arrives, and drives it.
#include <vector>

#include "content/GameBarType.h"
#include "hog/HogGameBarBase.h"
#include "hog/IGameControllerObject.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/World.h"

namespace Velgra::Hog {

class HogGameBarCreator : public platform::Component, public IGameControllerObject {
 public:
  struct BarVariant {
    GameBarType type = GameBarType::Text;
    platform::Template bar;  // builds an object whose root component is a HogGameBarBase
  };

  // Scene data.
  platform::Ref<platform::RectTransform> parentBar;
  std::vector<BarVariant> variants;

  void InitControllerObj(HogGameController& gc) override;
  void UpdateControllerObj(float dt) override;

  HogGameBarBase* Bar() const { return _bar.Get(); }

 private:
  void CreateBar(const std::vector<GameObjectModel>& items);

  platform::Ref<HogGameController> _gc;
  platform::Ref<HogGameBarBase> _bar;
};

}  // namespace Velgra::Hog
