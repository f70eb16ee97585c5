#pragma once
// The kids game's content system: the content system with a link to the kids app system, showing
// its loader and its download alert.
#include "content/HogSystem.h"
#include "kids/PLSystem.h"
#include "ui/KAlertSystem.h"
#include "ui/VGLoader.h"

namespace Velgra::Peeklet {

class PLHogSystem : public Velgra::Hog::HogSystem {
 public:
  bool SetNextLevel() override { return HogSystem::SetNextLevel(); }
  void StartSystem(Kibero::Core::KEngine& gameEngine) override;
  // The kids setting a grown-up turns on: no level has a time limit.
  bool PlaysWithoutClock() const override;

  PLSystem* System() const { return _plSystem.Get(); }

 protected:
  void ShowLoader(bool flag, bool blockTaps) override;
  void ShowDownloadAlert() override;

 private:
  platform::Ref<PLSystem> _plSystem;
  platform::Ref<VGLoader> _loader;
  platform::Ref<Kibero::UI::KAlertSystem> _alert;
};

}  // namespace Velgra::Peeklet
