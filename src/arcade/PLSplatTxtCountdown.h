#pragma once
// The countdown number before the splat game starts: each number grows in and rings a ding.
#include <memory>
#include <string>

#include "anim/Interpolations.h"
#include "arcade/ArcadeEvents.h"
#include "arcade/IGameObject.h"
#include "platform/gui/Text.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"

namespace Kibero::Audio {
class KSfxManager;
}

namespace Velgra::Peeklet {

class PLSplatTxtCountdown : public platform::Component, public Kibero::ArcadeShooting::IGameObject {
 public:
  // Scene data.
  std::string sfxDing = "ding";

  void InitGameObject(Kibero::ArcadeShooting::KArcShootGameController& gc) override;
  // The number's animation moves with the countdown instead.
  void UpdateGameObject(float) override {}

  int Shown() const { return _cur; }

 private:
  void OnPreStart(const Kibero::ArcadeShooting::CountingDownEv& ev);
  void Grow(float t);

  platform::Ref<platform::Text> _txt;
  int _cur = -1;
  platform::Lasting<Kibero::Audio::KSfxManager> _sfx = nullptr;
  std::unique_ptr<Kibero::Anim::InterpolationFloat> _tweener;
};

}  // namespace Velgra::Peeklet
