#pragma once
// The splash picture and particles where an object was hit.
#include <memory>
#include <vector>

#include "anim/Interpolations.h"
#include "arcade/IGameObject.h"
#include "platform/gui/Image.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Kibero::TwoDee {
class KParticlePool;
}

namespace Velgra::Peeklet {

class PLSplatSplash : public platform::Component, public Kibero::ArcadeShooting::IGameObject {
 public:
  static constexpr float MaxSide = 175;

  // Scene data: pictures to pick from at random for each splash (its own picture when empty).
  std::vector<platform::SpritePtr> sprites;

  void InitGameObject(Kibero::ArcadeShooting::KArcShootGameController& gc) override;
  void UpdateGameObject(float dt) override;

 private:
  void Fade(float c);
  void FitPicture();

  platform::Ref<platform::Image> _img;
  std::unique_ptr<Kibero::Anim::InterpolationFloat> _tweener;
  platform::Ref<Kibero::TwoDee::KParticlePool> _particlePool;
};

}  // namespace Velgra::Peeklet
