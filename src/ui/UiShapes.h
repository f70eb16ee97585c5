#pragma once
// Soft, anti-aliased pictures for the framework's own widgets (alert box, busy dots, curtain)
// where no art resource exists. Each sprite is generated once and shared.
#include <string_view>

#include "platform/render/Sprite.h"

namespace Kibero::UI {

class UiShapes {
 public:
  // White rounded rectangle, 9-sliced so it stretches to any size; tint it with the image colour.
  static const platform::SpritePtr& RoundedPanel();
  // White disc.
  static const platform::SpritePtr& Disc();
  // White glow: opaque in the middle, fading smoothly to nothing at the rim.
  static const platform::SpritePtr& Glow();
  // White tick and cross glyphs for yes / no buttons.
  static const platform::SpritePtr& Tick();
  static const platform::SpritePtr& Cross();
  // The art resource when it exists, otherwise the fallback.
  static platform::SpritePtr Or(std::string_view resource, const platform::SpritePtr& fallback);
};

}  // namespace Kibero::UI
