#pragma once
// A found object's picture flies from where it was found to its place in the bar, shrinking and
// fading, with sparkles where it starts and where it lands.
#include <string>
#include <vector>

#include "anim/VGTweens.h"
#include "hog/IGameControllerObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"

namespace Kibero::TwoDee {
class KParticlePool;
}
namespace Velgra::Hog {
class HogGameBarCreator;
class HogGameObject;
}  // namespace Velgra::Hog

namespace Velgra::Peeklet::Hog {

class PLHogFoundFlyer : public platform::Component, public Velgra::Hog::IGameControllerObject {
 public:
  // Scene data.
  platform::Ref<platform::RectTransform> layer;  // the flying pictures' layer, above the level
  platform::Ref<Velgra::Hog::HogGameBarCreator> barCreator;
  std::string particleStart = "star_burst";
  std::string particleEnd = "stars";
  float duration = 0.55f;
  int flyerCount = 4;

  void InitControllerObj(Velgra::Hog::HogGameController& gc) override;
  void UpdateControllerObj(float dt) override;

  int FlyingCount() const;

 private:
  struct Flyer {
    platform::Child<platform::Image> img = nullptr;
    VGTweens tweens;
    bool busy = false;
  };
  void Fly(Velgra::Hog::HogGameObject& obj);

  std::vector<Flyer> _flyers;
  platform::Ref<Kibero::TwoDee::KParticlePool> _particlePool;
};

}  // namespace Velgra::Peeklet::Hog
