#pragma once
// Keeps its object gently pulsing, forever.
#include <memory>

#include "platform/scene/Component.h"
#include "tween/Tweener.h"

namespace Velgra::Hog {

class HogAutoPulse : public platform::Component {
 public:
  HogAutoPulse() { Bind(_tweener); }

 protected:
  void Awake() override;

 private:
  std::unique_ptr<Kibero::Tween::Tweener> _tweener;
};

}  // namespace Velgra::Hog
