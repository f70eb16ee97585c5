#pragma once
// Pictures: a sprite by resource name stretched over its rectangle, kept in proportion, or 9-slice.
//
// clang-format off
//   kit::Picture(box, "Cat", kit::Center({0, 40}, {300, 300}), "sprites/objects/cat", {.fit = kit::Fit::Aspect});
//   kit::Picture(root, "Box", kit::Center({0, 20}, {860, 560}), "sprites/ui/panel", {.slice = kit::kPanelSlice});
// clang-format on
#include <string>

#include "platform/gui/Image.h"
#include "platform/render/Sprite.h"
#include "scenes/kit/Place.h"

namespace scenes::kit {

// Stretch: fills the rectangle; Aspect: keeps proportions inside it; Cover: keeps proportions and
// fills it, cutting off the overflow (full-screen pictures at 4:3 and 19.5:9).
enum class Fit { Stretch, Aspect, Cover };

// 9-slice borders of the art: panels and pill buttons.
inline constexpr platform::SpriteBorder kPanelSlice{68, 68, 68, 68};
inline constexpr platform::SpriteBorder kButtonSlice{60, 56, 60, 56};

struct PictureLook {
  platform::Color color = platform::Color::White();
  Fit fit = Fit::Stretch;
  platform::SpriteBorder slice{};  // any border: drawn sliced
  bool hit = false;                // whether taps stop on it
};

// The picture resource as a sprite (decoded once per run); null, with a log line, when it is missing.
platform::SpritePtr SpriteNamed(const std::string& resource);
// The same picture with 9-slice borders.
platform::SpritePtr SlicedSprite(const std::string& resource, platform::SpriteBorder border);

platform::Image* Picture(platform::GameObject* parent, const std::string& name, const Place& at,
                         const std::string& resource, const PictureLook& look = {});
platform::Image* Picture(platform::GameObject* parent, const std::string& name, const Place& at,
                         platform::SpritePtr sprite, const PictureLook& look = {});
// The picture on an object that already has a rectangle.
platform::Image* PictureOn(platform::GameObject* go, platform::SpritePtr sprite,
                           const PictureLook& look = {});
// A rectangle of one colour.
platform::Image* Solid(platform::GameObject* parent, const std::string& name, const Place& at,
                       platform::Color color, bool hit = false);
platform::Image* SolidOn(platform::GameObject* go, platform::Color color, bool hit = false);
// An invisible rectangle that takes taps (or a picture that arrives later).
platform::Image* TapArea(platform::GameObject* parent, const std::string& name, const Place& at);

}  // namespace scenes::kit
