#pragma once
// Labels: text in a rectangle, centred by default, letting taps through.
//
// clang-format off
//   kit::Label(box, "Title", kit::Center({0, 185}, {760, 90}), "Well done!", {.size = 64, .color = kit::kCoral});
// clang-format on
#include <functional>
#include <string>

#include "platform/gui/Text.h"
#include "scenes/kit/Look.h"
#include "scenes/kit/Place.h"

namespace scenes::kit {

struct LabelLook {
  int size = 48;
  platform::Color color = kInk;
  platform::TextAnchor align = platform::TextAnchor::MiddleCenter;
  bool wrap = true;
  int minSize = 0;  // above 0: shrinks from size down to this until the text fits (best fit)
};

platform::Text* Label(platform::GameObject* parent, const std::string& name, const Place& at,
                      const std::string& text, const LabelLook& look = {});
// The label on an object that already has a rectangle.
platform::Text* LabelOn(platform::GameObject* go, const std::string& text, const LabelLook& look = {});

// A label showing the text of a key in the current language (kept in it when the language changes).
// Without a minSize it shrinks down to half its size when the text does not fit.
platform::Text* TextLabel(platform::GameObject* parent, const std::string& name, const Place& at,
                          const std::string& key, LabelLook look = {});
// Keeps an existing label showing the key's text in the current language.
platform::Text* InLanguage(platform::Text* label, const std::string& key);
// Keeps an existing label showing what compose makes in the current language.
platform::Text* InLanguage(platform::Text* label, std::function<std::string()> compose);

}  // namespace scenes::kit
