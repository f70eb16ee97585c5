/*
 * Turns pictures into tappable buttons. IconButton and PillButton each make a picture that takes
 * taps, then pass it with the action to ButtonOn, which adds the VGButton and settles whether it
 * plays the tap sound.
 */
#include "scenes/kit/Buttons.h"

#include "platform/gui/Image.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Picture.h"

namespace scenes::kit {

using namespace platform;

namespace {
// Green leaves the switch and shares the final return, so a value without a case also gets green
// art.
const char* PillArt(Pill pill) {
  switch (pill) {
    case Pill::Orange:
      return "sprites/ui/button_orange";
    case Pill::Blue:
      return "sprites/ui/button_blue";
    case Pill::Green:
      break;
  }
  return "sprites/ui/button_green";
}
}  // namespace

Action SoundsItself(std::function<void()> fn) {
  Action action(std::move(fn));
  action.playsTap = false;
  return action;
}

// Turns taps on for an image made without them. The action's callback is moved into the button, so
// the action is used up here.
Velgra::VGButton* ButtonOn(GameObject* go, Action action) {
  if (auto* img = go->GetComponent<Image>()) img->SetRaycastTarget(true);
  auto* button = go->AddComponent<Velgra::VGButton>();
  button->onTap = std::move(action.run);
  if (!action.playsTap) button->sfx.clear();
  return button;
}

Velgra::VGButton* IconButton(GameObject* parent, const std::string& name, const Place& at,
                             const std::string& icon, Action action) {
  Image* img = Picture(parent, name, at, icon, {.fit = Fit::Aspect, .hit = true});
  return ButtonOn(img->gameObject(), std::move(action));
}

// With the default textSize of 40 the caption can shrink to 20. Its insets of 14 below and 6 above
// raise its middle by 4 units.
Velgra::VGButton* PillButton(GameObject* parent, const std::string& name, const Place& at,
                             const std::string& caption, Pill pill, Action action, int textSize) {
  Image* img = Picture(parent, name, at, PillArt(pill), {.slice = kButtonSlice, .hit = true});
  GameObject* go = img->gameObject();
  // the caption sits a little above the middle, over the pill's face
  Label(go, "Label", Span(kBottomLeft, kTopRight, {28, 14}, {-28, -6}), caption,
        {.size = textSize, .color = Color::White(), .minSize = textSize / 2});  // a longer caption shrinks
  return ButtonOn(go, std::move(action));
}

}  // namespace scenes::kit
