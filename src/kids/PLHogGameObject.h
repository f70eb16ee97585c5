#pragma once
// The kids hidden object: it vanishes from the picture once found.
#include "hog/HogGameObject.h"

namespace Velgra::Peeklet::Hog {

class PLHogGameObject : public Velgra::Hog::HogGameObject {
 public:
  void InitHiddenObject(Velgra::Hog::HogGameController* c,
                        const Velgra::Hog::GameObjectModel& model) override;
};

}  // namespace Velgra::Peeklet::Hog
