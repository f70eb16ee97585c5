#pragma once
// A screen with its show and hide transition in one call, and the screen manager above screens.
//
//   auto* screens = kit::ScreenManager(canvas, "Screens", kit::Fill());
//   auto* main = kit::Screen(screens->gameObject(), "main", kit::Fill(), {.isDefault = true});
//   kit::Screen<PLMenuScrMain>(screens->gameObject(), "select_mini", kit::Fill());
#include <string>

#include "scenes/kit/Place.h"
#include "tween/TweenerType.h"
#include "ui/KScreen.h"
#include "ui/KScreenManager.h"

namespace scenes::kit {

enum class Transition {
  None,  // shown and hidden at once
  Fade,  // fades in and out
  Pop,   // fades in growing with a little overshoot; fades out shrinking
};

struct ScreenLook {
  bool isDefault = false;
  Transition transition = Transition::Pop;
  float showSeconds = 0.35f;
  float hideSeconds = 0.25f;
};

// The screen's object with its group alpha and transition tweens ("onshow" / "onhide").
platform::GameObject* ScreenObject(platform::GameObject* parent, const std::string& id, const Place& at,
                                   const ScreenLook& look);

template <typename TScreen = Kibero::UI::KScreen>
TScreen* Screen(platform::GameObject* parent, const std::string& id, const Place& at,
                const ScreenLook& look = {}) {
  auto* screen = ScreenObject(parent, id, at, look)->template AddComponent<TScreen>();
  screen->id = id;
  screen->isDefault = look.isDefault;
  return screen;
}

Kibero::UI::KScreenManager* ScreenManager(
    platform::GameObject* parent, const std::string& name, const Place& at, bool isStackable = false,
    Kibero::Tween::TweenerType transitionType = Kibero::Tween::TweenerType::Simultaneous);

}  // namespace scenes::kit
