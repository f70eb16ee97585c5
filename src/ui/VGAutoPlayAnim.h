#pragma once
// Plays one sprite-frame animation on its own image by itself, from start.
#include <memory>
#include <string>

#include "anim/AnimData.h"
#include "anim/CAnimations.h"
#include "platform/scene/Component.h"

namespace Velgra {

class VGAutoPlayAnim : public platform::Component {
 public:
  VGAutoPlayAnim() { Bind(_animController); }
  // Scene data.
  Kibero::Generic::AnimData data;
  std::string startAnimId;  // carried, not used

  Kibero::Generic::CAnimations* Controller() const { return _animController.get(); }

 protected:
  void Start() override;

 private:
  std::unique_ptr<Kibero::Generic::CAnimations> _animController;
};

}  // namespace Velgra
