#pragma once
// A picture drawn turned (a parallelogram of texture on screen) made once into an upright picture
// of its bounding box, which a software renderer then copies as a plain blit instead of drawing
// two textured triangles every frame.
#include <cstdint>

#include "platform/image/Picture.h"
#include "platform/render/DrawList.h"

namespace platform {

// Whole screen pixels, y down from the top-left corner.
struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
};

// The box of screen pixels the quad (corners lower-left, upper-left, upper-right, lower-right,
// y-up in a screen screenHeight pixels tall) covers, within a screen of width x height; false when
// the corners are not a parallelogram in both position and texture, or cover no pixel.
bool TurnedBox(const DrawVertex* corners, int width, int height, PixelBox& box);

// Draws the quad into box-sized RGBA rows (pitch bytes apart): a pixel whose centre lies inside
// takes the source texel under it (nearest, as the software renderer samples triangles), the rest
// are clear.
void DrawTurned(const Picture& source, const DrawVertex* corners, int height, const PixelBox& box,
                std::uint8_t* pixels, int pitch);

}  // namespace platform
