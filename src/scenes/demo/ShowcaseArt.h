#pragma once
// Pictures the showcase draws itself, so it needs no art files.
#include "platform/render/Sprite.h"

namespace scenes::showcase {

// A rounded panel with an outline, sliced: corners stay sharp at any size.
platform::SpritePtr RoundedPanel(int size, int radius, int outline, platform::Color fill,
                                 platform::Color line);
// A soft white disc for particles.
platform::SpritePtr SoftDisc(int size);
// A five-pointed star, white, for tinting.
platform::SpritePtr Star(int size);

}  // namespace scenes::showcase
