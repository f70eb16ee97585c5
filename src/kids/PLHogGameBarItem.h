#pragma once
// One picture of the kids picture bar; a tap on it raises the controller's OnTapHudObject.
#include <memory>

#include "content/GameObjectModel.h"
#include "platform/gui/Image.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"

namespace Kibero::Audio {
class KSfxManager;
}
namespace Kibero::TwoDee {
class KParticlePool;
}
namespace Velgra::Hog {
class HogGameBarBase;
class HogGameController;
class HogGameObject;
}  // namespace Velgra::Hog

namespace Velgra::Peeklet::Hog {

class PLHogGameBarItem : public platform::Component, public platform::IPointerClickHandler {
 public:
  static constexpr float MaxSide = 50;

  // Scene data.
  platform::Child<platform::Image> img = nullptr;

  void InitBarItem(Velgra::Hog::HogGameController& gc, Velgra::Hog::HogGameBarBase& bar);
  const Velgra::Hog::GameObjectModel& Model() const { return _model; }
  void SetModel(const Velgra::Hog::GameObjectModel& model);
  void OnObjectFound(Velgra::Hog::HogGameObject& obj);
  void OnShow(bool flag);
  void OnPointerClick(const platform::PointerEventData& ed) override;

  // A picture's size scaled down, keeping its proportions, so that its larger side is at most max.
  static platform::Vec2 FitSize(platform::Vec2 size, float max);

 private:
  platform::Ref<Velgra::Hog::HogGameController> _gc;
  platform::Ref<Velgra::Hog::HogGameBarBase> _bar;
  Velgra::Hog::GameObjectModel _model;
  platform::Ref<Kibero::TwoDee::KParticlePool> _particlePool;
  platform::Lasting<Kibero::Audio::KSfxManager> _sfx = nullptr;
};

}  // namespace Velgra::Peeklet::Hog
