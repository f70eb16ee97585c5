#pragma once
// The common base of the level's bars: the strip that lists the objects to find.
#include <vector>

#include "content/GameObjectModel.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Velgra::Hog {

class HogGameController;

class HogGameBarBase : public platform::Component {
 public:
  platform::Ref<HogGameController> GameController;

  virtual void InitBar(HogGameController& gc, const std::vector<GameObjectModel>& items);
  virtual void UpdateBar(float /*dt*/) {}
  // World position of the entry that stands for the object; false when it has none.
  virtual bool EntryPosition(int /*id*/, platform::Vec3& /*out*/) const { return false; }
};

}  // namespace Velgra::Hog
