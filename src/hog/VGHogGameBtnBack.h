#pragma once
// The back button: asks "Quit Game" and, on yes, loads the menu scene directly.
#include <string>

#include "hog/IGameControllerObject.h"
#include "platform/scene/Links.h"
#include "ui/KTappable.h"

namespace Velgra {
class VGAlertSystem;
}
namespace Kibero::Tasks {
class KTaskQueue;
}

namespace Velgra::Hog {

class VGHogGameBtnBack : public Kibero::UI::KTappable, public IGameControllerObject {
 public:
  // Scene data.
  std::string sceneMenuName = "MenuHiddenObjects";

  void InitControllerObj(HogGameController& gc) override;
  void UpdateControllerObj(float /*dt*/) override {}
  void AskToQuit();
  void ToMenu();

 private:
  platform::Lasting<VGAlertSystem> _alert = nullptr;
  platform::Lasting<Kibero::Tasks::KTaskQueue> _taskLoader = nullptr;
};

}  // namespace Velgra::Hog
