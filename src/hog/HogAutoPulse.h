#pragma once
// Keeps its object gently pulsing, forever.
#include <memory>

#include "platform/scene/Component.h"
#include "tween/Tweener.h"

namespace Velgra::Hog {

class HogAutoPulse : public platform::Component {
 protected:
  void Awake() override;
  void Update(float dt) override;

 private:
  std::unique_ptr<Kibero::Tween::Tweener> _tweener;
};

}  // namespace Velgra::Hog
