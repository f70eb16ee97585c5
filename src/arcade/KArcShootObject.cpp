#include "arcade/KArcShootObject.h"

#include "arcade/KArcShootObjectContainer.h"
#include "platform/scene/GameObject.h"

namespace Kibero::ArcadeShooting {

void KArcShootObject::InitObject(KArcShootObjectContainer& container, platform::Vec2 initPos, int direction) {
  m_container = &container;
  _rectTransform = platform::AddRectTransform(gameObject());
  _initPos = {initPos.x - Width() * static_cast<float>(direction), 0};
  // A moving target is hit when the finger lands on it: waiting for the release would miss
  // objects that have flown on from under the finger.
  m_press = std::make_unique<UI::CGestureHandler>(gameObject());
  m_press->SetPressable();
  Listen(m_press->OnStartPressListeners, [this] { m_container->OnTappedObject(*this); });
  SetIsActive(false);
}

void KArcShootObject::SetIsActive(bool active) {
  SetPos(_initPos);
  _isActive = active;
  gameObject()->SetActive(active);
}

}  // namespace Kibero::ArcadeShooting
