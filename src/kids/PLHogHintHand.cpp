/*
 * Keeps one target for the hand, driven by the game controller's events. A used hint sets the
 * target and restarts the countdown. Finding that same object, running out of time or the game
 * ending clears it. Each update then places the hand again from the target's current position.
 */
#include "kids/PLHogHintHand.h"

#include "hog/HogGameController.h"
#include "hog/HogGameObject.h"
#include "platform/scene/GameObject.h"

namespace Velgra::Peeklet::Hog {

void PLHogHintHand::InitControllerObj(Velgra::Hog::HogGameController& gc) {
  if (hand) hand->gameObject()->SetActive(false);
  _bob = std::make_unique<Kibero::Anim::KAnimPingPong>(0.0f, 18.0f, 0.35f, -1);
  Listen(_bob->Current, [this](float v) { _bobOffset = v; });
  Listen(gc.OnUseHint, [this](Velgra::Hog::HogGameObject& obj) { PointAt(obj); });
  Listen(gc.OnObjectFound, [this](Velgra::Hog::HogGameObject& obj) {
    // Other objects can be found while the hand points, so only the target's own find hides it.
    if (_target.Get() == &obj) HideHand();
  });
  Listen(gc.OnGameOver, [this](bool, int) { HideHand(); });
}

void PLHogHintHand::PointAt(Velgra::Hog::HogGameObject& obj) {
  if (!hand) return;
  _target = &obj;
  _left = showTime;
  hand->gameObject()->SetActive(true);
  hand->gameObject()->SetAsLastSibling();
}

void PLHogHintHand::HideHand() {
  _target = nullptr;
  if (hand) hand->gameObject()->SetActive(false);
}

void PLHogHintHand::UpdateControllerObj(float dt) {
  if (!IsPointing()) return;
  Velgra::Hog::HogGameObject* target = _target.Get();
  _left -= dt;
  if (!target || _left <= 0) {
    HideHand();
    return;
  }
  _bob->Update(dt);
  // Follows the object through zoom and pan: its centre in the hand's parent, then the offset.
  platform::Vec3 world = target->transform().Position();
  platform::Vec2 local = hand->gameObject()->Parent()->transform().InverseTransformPoint({world.x, world.y});
  // With the default offset (30, -30), a bob of 10 puts the hand at the centre plus (37, -40).
  hand->SetAnchoredPosition(local + offset + platform::Vec2{_bobOffset * 0.7f, -_bobOffset});
}

}  // namespace Velgra::Peeklet::Hog
