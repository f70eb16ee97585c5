#pragma once
// The level's popup and end screen.
#include "platform/scene/GameObject.h"

namespace Kibero::UI {
class KScreenManager;
}

namespace scenes::level {

// The object popup: the picture large with its name; a tap anywhere closes it.
void ObjectPopup(platform::GameObject* canvas);
// The end screen "end" under the screen manager: title, confetti, replay, next and home.
void EndScreen(Kibero::UI::KScreenManager* screens);

}  // namespace scenes::level
