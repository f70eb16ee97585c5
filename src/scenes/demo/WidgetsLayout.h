#pragma once
// Small builders shared by the "Widgets" scene and the system templates: placed rectangles,
// pictures and labels.
#include <string>

#include "platform/base/Math.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"

namespace scenes::widgets {

inline constexpr platform::Color kInk = platform::Color::Rgb255(52, 58, 94);

// A rectangle of size whose centre sits at pos from the anchor.
platform::GameObject* Node(platform::GameObject* parent, const std::string& name, platform::Vec2 pos,
                           platform::Vec2 size, platform::Vec2 anchor = {0.5f, 0.5f});
platform::GameObject* FullScreen(platform::GameObject* parent, const std::string& name);
// The art's 9-slice picture, or a generated rounded panel when it is missing.
platform::SpritePtr Sliced(const char* resource, platform::SpriteBorder border);
platform::Image* Picture(platform::GameObject* go, const platform::SpritePtr& sprite,
                         platform::Color color = platform::Color::White(), bool raycast = true);
// A centred label on go.
platform::Text* LabelOn(platform::GameObject* go, const std::string& text, int size, platform::Color color = kInk);
// A centred label in a new rectangle.
platform::Text* Label(platform::GameObject* parent, const std::string& text, int size, platform::Vec2 pos,
                      platform::Vec2 box, platform::Color color = kInk);

}  // namespace scenes::widgets
