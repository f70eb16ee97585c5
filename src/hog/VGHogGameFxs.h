#pragma once
// The level's found and hint effects: a burst where an object was found, a ring and a sound where
// a hint points.
#include "anim/VGAnims.h"
#include "hog/IGameControllerObject.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"

namespace Kibero::Audio {
class KSfxManager;
}

namespace Velgra::Hog {

class VGHogGameFxs : public platform::Component, public IGameControllerObject {
 public:
  VGHogGameFxs() {
    Bind(animHint);
    Bind(animFound);
  }
  static constexpr const char* AnimFoundNormalObj = "normal";
  static constexpr const char* AnimFoundBonusObj = "bonus";

  // Scene data.
  platform::Ref<VGAnims> animHint;
  platform::Ref<VGAnims> animFound;

  void InitControllerObj(HogGameController& gc) override;
  void UpdateControllerObj(float) override {}
  int HintCounter() const { return _hintCounter; }

 private:
  platform::Lasting<Kibero::Audio::KSfxManager> _sfx = nullptr;
  int _hintCounter = 0;
};

}  // namespace Velgra::Hog
