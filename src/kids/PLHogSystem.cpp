/*
 * Connects the content system's loader, alert and clock hooks to the kids app's systems, which
 * StartSystem looks up.
 */
#include "kids/PLHogSystem.h"

#include "ui/CommonUtils.h"

namespace Velgra::Peeklet {

void PLHogSystem::StartSystem(Kibero::Core::KEngine& gameEngine) {
  // found first: the start-up shows the loader at once
  _alert = gameEngine.GetSystem<Kibero::UI::KAlertSystem>(false);
  _loader = gameEngine.GetSystem<VGLoader>(false);
  HogSystem::StartSystem(gameEngine);
  _plSystem = gameEngine.GetSystem<PLSystem>();
}

// Gives false while _plSystem is not set, which includes the whole of the base class's start-up.
bool PLHogSystem::PlaysWithoutClock() const {
  const PLSystem* system = _plSystem.Get();
  return system && system->PlayWithoutClock();
}

void PLHogSystem::ShowLoader(bool flag, bool blockTaps) {
  if (auto* loader = _loader.Get()) loader->Show(flag, blockTaps);
}

void PLHogSystem::ShowDownloadAlert() { CommonUtils::SomethingWentWrong(_alert.Get()); }

}  // namespace Velgra::Peeklet
