/*
 * Stores the controller reference; the item list is left to derived bars.
 */
#include "hog/HogGameBarBase.h"

#include "hog/HogGameController.h"

namespace Velgra::Hog {

void HogGameBarBase::InitBar(HogGameController& gc, const std::vector<GameObjectModel>& /*items*/) {
  GameController = &gc;
}

}  // namespace Velgra::Hog
