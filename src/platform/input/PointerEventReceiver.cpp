/*
 * Finds an object's receiver or adds one, so repeated calls share the same component.
 */
#include "platform/input/PointerEventReceiver.h"

#include "platform/scene/GameObject.h"

namespace platform {

PointerEventReceiver* PointerEventReceiver::On(GameObject* obj) {
  if (auto* r = obj->GetComponent<PointerEventReceiver>()) return r;
  return obj->AddComponent<PointerEventReceiver>();
}

}  // namespace platform
