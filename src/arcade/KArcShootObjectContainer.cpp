/*
 * Runs one lane as two lists: parked objects wait in _poolObjects and moving ones sit in
 * _activeObjects in order of entry. Each frame moves the active objects, parks those that have
 * left, then lets the next one in once the newest is far enough from the entry edge. Taps come in
 * through OnTappedObject and work on the same lists. InitGameObject has to run first, since it
 * sets the edges, the direction and the pool.
 */
#include "arcade/KArcShootObjectContainer.h"

#include <algorithm>
#include <cmath>

#include "arcade/KArcShootGameController.h"
#include "arcade/KArcShootObject.h"
#include "platform/scene/GameObject.h"

namespace Kibero::ArcadeShooting {

void KArcShootObjectContainer::InitGameObject(KArcShootGameController& controller) {
  _rectTransform = platform::AddRectTransform(gameObject());
  m_controller = &controller;
  // Left gives side -1 and direction 1: a lane 800 wide at x 0 starts at -400 and ends at 400.
  const float side = static_cast<float>(startAppearance);
  _direction = -static_cast<int>(startAppearance);
  _startEdgePos = {Pos().x + Width() / 2 * side, Pos().y};
  _endEdgePos = {-_startEdgePos.x, Pos().y};

  platform::GameObject* parent = cloneParent ? cloneParent.Get() : gameObject();
  _poolObjects.reserve(static_cast<std::size_t>(std::max(maxObject, 0)));
  _activeObjects.reserve(_poolObjects.capacity());
  for (int i = 0; i < maxObject && objectTemplate; ++i) {
    platform::GameObject* clone = world().Instantiate(objectTemplate, parent);
    auto* obj = clone ? clone->GetComponent<KArcShootObject>() : nullptr;
    if (!obj) continue;
    obj->InitObject(*this, _startEdgePos, _direction);
    _poolObjects.push_back(obj);
  }
  ActivateObject();
}

void KArcShootObjectContainer::UpdateGameObject(float dt) {
  const float dir = static_cast<float>(_direction);
  for (std::size_t i = 0; i < _activeObjects.size();) {
    KArcShootObject* obj = _activeObjects[i];
    obj->MoveObject(dt, _direction);
    // The edge that leaves last: for an object 40 wide moving right at x 415 it is at 395, so with
    // an end edge of 400 the object stays.
    const float trailing = obj->Pos().x - obj->Width() / 2 * dir;
    const bool gone = _direction > 0 ? trailing > _endEdgePos.x : trailing < _endEdgePos.x;
    if (gone) {
      DeactivateObject(*obj);  // the next object now sits at index i
    } else {
      ++i;
    }
  }
  if (_activeObjects.empty()) {
    // every object left in the same frame: without this the lane would stay empty for good
    ActivateObject();
    return;
  }
  const KArcShootObject* last = _activeObjects.back();
  const float offset = last->Pos().x - _startEdgePos.x;
  const float distance = std::fabs(offset);
  if (distance <= distanceAppearance) return;
  KArcShootObject* next = ActivateObject();
  if (!next) return;
  // When the last object passed the spacing inside the lane during this frame, move the newcomer
  // on by the time since then, so lanes look the same at every frame rate.
  const KArcShootObjectModel* model = last->Model();
  const float speed = model ? model->moveSpeed : 0;
  // With speed 300, spacing 50 and distance 53, lead is 0.01 s. A speed of 0 gives dt, which fails
  // the test below, so the newcomer stays parked for this frame.
  const float lead = speed > 0 ? (distance - distanceAppearance) / speed : dt;
  if (offset * dir > 0 && lead < dt) next->MoveObject(lead, _direction);
}

void KArcShootObjectContainer::OnTappedObject(KArcShootObject& obj) {
  if (!m_controller || !obj.IsActive() || !m_controller->OnTappedObject(obj)) return;
  // Raised before parking, so listeners still find the object active and where it was tapped.
  obj.RaiseHit();
  DeactivateObject(obj);
  if (_activeObjects.empty()) ActivateObject();
}

void KArcShootObjectContainer::DeactivateObject(KArcShootObject& obj) {
  obj.SetIsActive(false);
  auto it = std::find(_activeObjects.begin(), _activeObjects.end(), &obj);
  // An object that is already parked must not enter the pool twice.
  if (it == _activeObjects.end()) return;
  _activeObjects.erase(it);
  _poolObjects.push_back(&obj);
}

KArcShootObject* KArcShootObjectContainer::ActivateObject() {
  if (_poolObjects.empty()) return nullptr;
  KArcShootObject* obj = _poolObjects.front();
  _poolObjects.erase(_poolObjects.begin());
  obj->SetIsActive(true);
  _activeObjects.push_back(obj);
  return obj;
}

}  // namespace Kibero::ArcadeShooting
