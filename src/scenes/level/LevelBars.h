#pragma once
// The two bars of a level, as templates for the bar creator: words and pictures.
#include "platform/scene/World.h"

namespace scenes::level {

// Word entries on a grid that wraps into as many rows as the bar holds.
platform::Template WordBar();
// Pictures in a row; a found picture leaves and the row closes up.
platform::Template PictureBar();

}  // namespace scenes::level
