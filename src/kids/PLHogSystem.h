#pragma once
// The kids game's content system: the content system with a link to the kids app system.
#include "content/HogSystem.h"
#include "kids/PLSystem.h"

namespace Velgra::Peeklet {

class PLHogSystem : public Velgra::Hog::HogSystem {
 public:
  bool SetNextLevel() override { return HogSystem::SetNextLevel(); }
  void StartSystem(Kibero::Core::KEngine& gameEngine) override;
  // The kids setting a grown-up turns on: no level has a time limit.
  bool PlaysWithoutClock() const override;

  PLSystem* System() const { return _plSystem.Get(); }

 private:
  platform::Ref<PLSystem> _plSystem;
};

}  // namespace Velgra::Peeklet
