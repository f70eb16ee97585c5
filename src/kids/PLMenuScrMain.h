#pragma once
// The main menu's "main" screen: its buttons rise into place one after another, each landing
// with a burst of stars and a tap.
#include <memory>
#include <vector>

#include "anim/Interpolations.h"
#include "audio/KSfxManager.h"
#include "effects/KParticlePool.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/Ref.h"
#include "ui/KScreen.h"

namespace Velgra::Peeklet {

class PLMenuScrMain : public Kibero::UI::KScreen {
 public:
  // Scene data.
  std::vector<platform::Ref<platform::RectTransform>> animatedObjects;

  void InitScreen(Kibero::Core::ISceneStarter* sceneStarter, Kibero::UI::KScreenManager& controller) override;
  void UpdateScreen(float dt) override;

  // One rise per animated object, kept after they finish.
  const std::vector<std::unique_ptr<Kibero::Anim::InterpolationFloat>>& RiseTweens() const { return _tweens; }

 private:
  void Rise(platform::RectTransform* rt, int idx);

  platform::Ref<Kibero::Audio::KSfxManager> _sfx;
  platform::Ref<Kibero::TwoDee::KParticlePool> _particlePool;
  std::vector<std::unique_ptr<Kibero::Anim::InterpolationFloat>> _tweens;
};

}  // namespace Velgra::Peeklet
