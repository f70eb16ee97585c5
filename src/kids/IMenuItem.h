#pragma once
// An optional component of the main menu's canvas, set up and ticked by the menu controller.
#include "core/ISceneStarter.h"

namespace Velgra::Peeklet {

class PLMenuController;

class IMenuItem {
 public:
  virtual ~IMenuItem() = default;
  virtual void InitMenuItem(Kibero::Core::ISceneStarter& sceneStarter, PLMenuController& controller) = 0;
  virtual void UpdateMenuItem(float dt) = 0;
};

}  // namespace Velgra::Peeklet
