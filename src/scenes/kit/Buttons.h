#pragma once
// Buttons with their action: a round icon, or a pill of the art's 9-slice buttons with a caption.
// The action runs on a tap, with the tap sound and the press animation (Velgra::VGButton).
//
//   kit::IconButton(bar, "Home", kit::At(kit::kTopLeft, {40, -40}, {150, 150}), "sprites/ui/icon_home",
//                   [menu] { menu->BackToMenu(); });
//   kit::PillButton(panel, "Play", kit::Center({0, -200}, {380, 110}), "Play", kit::Pill::Green, [] { ... });
//   kit::IconButton(box, "Close", at, "sprites/ui/icon_close", kit::SoundsItself([gate] { gate->Hide(); }));
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>

#include "scenes/kit/Place.h"
#include "ui/VGButton.h"

namespace scenes::kit {

enum class Pill { Green, Orange, Blue };

// What a button does on a tap. A tap is heard once: an action that plays its own sound (a screen or
// scene change, the parental gate opening, a popup hiding) is made with SoundsItself, and its
// button plays no tap.
struct Action {
  Action() = default;
  template <std::invocable F>
  requires(!std::same_as<std::decay_t<F>, Action>) Action(F fn) : run(std::move(fn)) {}

  std::function<void()> run;
  bool playsTap = true;
};

Action SoundsItself(std::function<void()> fn);

Velgra::VGButton* IconButton(platform::GameObject* parent, const std::string& name, const Place& at,
                             const std::string& icon, Action action);
Velgra::VGButton* PillButton(platform::GameObject* parent, const std::string& name, const Place& at,
                             const std::string& caption, Pill pill, Action action, int textSize = 40);
// Makes an object that already shows a picture a button.
Velgra::VGButton* ButtonOn(platform::GameObject* go, Action action);

}  // namespace scenes::kit
