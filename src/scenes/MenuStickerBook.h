#pragma once
// The main menu's sticker book screen.
#include "platform/scene/GameObject.h"

namespace Velgra::Peeklet {
class PLMenuController;
}

namespace scenes {

void StickerBookScreen(platform::GameObject* screens, Velgra::Peeklet::PLMenuController* menu);

}  // namespace scenes
