#pragma once
// Small builders shared by the demo scenes.
#include <string>

#include "platform/gui/Image.h"
#include "platform/gui/Text.h"

namespace scenes::demo {

inline constexpr platform::Color kInk = platform::Color::Rgb255(52, 58, 94);

// An image on go; a sprite with borders is drawn sliced.
platform::Image* AddPicture(platform::GameObject* go, platform::Color color, platform::SpritePtr sprite = nullptr);
// A label on go that lets taps through.
platform::Text* AddCaption(platform::GameObject* go, const std::string& text, int size, platform::TextAnchor align,
                           platform::Color color = kInk);
// One of six friendly colours, by index.
platform::Color Hue(int i);

}  // namespace scenes::demo
