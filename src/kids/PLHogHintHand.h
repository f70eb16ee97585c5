#pragma once
// The hint hand: when a hint is granted it points at the hinted object, bobbing, until that object
// is found, another hint moves it, or a few seconds pass.
#include <memory>

#include "anim/KAnimPingPong.h"
#include "hog/IGameControllerObject.h"
#include "platform/base/Math.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"

namespace Velgra::Hog {
class HogGameObject;
}

namespace Velgra::Peeklet::Hog {

class PLHogHintHand : public platform::Component, public Velgra::Hog::IGameControllerObject {
 public:
  // Scene data.
  platform::Child<platform::RectTransform> hand = nullptr;  // its pivot is the fingertip
  platform::Vec2 offset{30, -30};  // from the object's centre, in the hand's parent units
  float showTime = 4.0f;

  void InitControllerObj(Velgra::Hog::HogGameController& gc) override;
  void UpdateControllerObj(float dt) override;

  bool IsPointing() const { return hand && hand->gameObject()->ActiveSelf(); }
  const Velgra::Hog::HogGameObject* Target() const { return _target.Get(); }

 private:
  void PointAt(Velgra::Hog::HogGameObject& obj);
  void HideHand();

  platform::Ref<Velgra::Hog::HogGameObject> _target;
  std::unique_ptr<Kibero::Anim::KAnimPingPong> _bob;
  float _bobOffset = 0;
  float _left = 0;
};

}  // namespace Velgra::Peeklet::Hog
