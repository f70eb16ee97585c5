/*
 * Adds a listener to the base hidden object that switches its scene object off when OnFound is
 * raised.
 */
#include "kids/PLHogGameObject.h"

#include "platform/scene/GameObject.h"

namespace Velgra::Peeklet::Hog {

void PLHogGameObject::InitHiddenObject(Velgra::Hog::HogGameController* c,
                                       const Velgra::Hog::GameObjectModel& model) {
  HogGameObject::InitHiddenObject(c, model);
  Listen(OnFound, [this] { gameObject()->SetActive(false); });
}

}  // namespace Velgra::Peeklet::Hog
