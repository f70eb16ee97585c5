#pragma once
// The main menu's grown-ups' corner screen (behind the parental gate).
#include "platform/scene/GameObject.h"

namespace Velgra::Peeklet {
class PLGrownUpsScreen;
class PLMenuController;
}  // namespace Velgra::Peeklet

namespace scenes {

Velgra::Peeklet::PLGrownUpsScreen* GrownUpsScreen(platform::GameObject* screens,
                                                  Velgra::Peeklet::PLMenuController* menu);

}  // namespace scenes
