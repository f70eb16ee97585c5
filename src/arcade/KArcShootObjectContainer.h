#pragma once
// One lane of an arcade game: a pool of cloned objects that enter from one side, cross the lane
// and go back to the pool when they leave it on the other side or are tapped.
#include <cstdint>
#include <vector>

#include "arcade/IGameObject.h"
#include "platform/base/Math.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"
#include "platform/scene/World.h"

namespace Kibero::ArcadeShooting {

class KArcShootGameController;
class KArcShootObject;

// The side objects enter from.
enum class StartAppearance : std::int32_t { Left = -1, Right = 1 };

class KArcShootObjectContainer : public platform::Component, public IGameObject {
 public:
  // Scene data.
  platform::Ref<platform::GameObject> cloneParent;  // parent of the clones (the lane when unset)
  platform::Template objectTemplate;                // builds an object whose root is a KArcShootObject
  int maxObject = 5;
  float distanceAppearance = 50;
  StartAppearance startAppearance = StartAppearance::Left;

  void InitGameObject(KArcShootGameController& controller) override;
  void UpdateGameObject(float dt) override;

  // Asks the controller; a tap that counts raises the object's OnHit and parks it, and an empty
  // lane sends in its next object at once.
  void OnTappedObject(KArcShootObject& obj);
  void DeactivateObject(KArcShootObject& obj);

  KArcShootGameController* GameController() const { return m_controller.Get(); }
  float Width() const { return _rectTransform->Width(); }
  float Height() const { return _rectTransform->Height(); }
  platform::Vec2 Pos() const { return _rectTransform->AnchoredPosition(); }
  int Direction() const { return _direction; }
  const std::vector<KArcShootObject*>& ActiveObjects() const { return _activeObjects; }
  // Parked objects, the next to enter first.
  const std::vector<KArcShootObject*>& PoolObjects() const { return _poolObjects; }

 private:
  KArcShootObject* ActivateObject();

  platform::Ref<KArcShootGameController> m_controller;
  platform::Child<platform::RectTransform> _rectTransform = nullptr;
  std::vector<platform::Child<KArcShootObject>> _poolObjects;  // first in, first out; never reallocates
  std::vector<platform::Child<KArcShootObject>> _activeObjects;
  int _direction = 1;
  platform::Vec2 _startEdgePos, _endEdgePos;
};

}  // namespace Kibero::ArcadeShooting
