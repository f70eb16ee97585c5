#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/TurnedPicture.h"

using namespace platform;

namespace {

// A 2x2 picture of four colours (red, green / blue, white, rows top first).
Picture Quarters() {
  Picture p{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};
  return p;
}

// Corners lower-left, upper-left, upper-right, lower-right (y-up) of a square of side `side`
// centred on (cx, cy), turned by `degrees` to the left (counter-clockwise), the whole texture on it.
std::vector<DrawVertex> Turned(float cx, float cy, float side, float degrees) {
  const float r = degrees * 3.14159265f / 180, c = std::cos(r), s = std::sin(r), h = side / 2;
  auto at = [&](float x, float y) { return Vec2{cx + x * c - y * s, cy + x * s + y * c}; };
  return {{at(-h, -h), {0, 1}}, {at(-h, h), {0, 0}}, {at(h, h), {1, 0}}, {at(h, -h), {1, 1}}};
}

// The upright copy of a turned picture holds, at each pixel, the texel under its centre, and is
// clear outside the quad; a quad that is no parallelogram has no copy.
TEST(TurnedPicture, EachPixelTakesTheTexelUnderItsCentreAndTheRestIsClear) {
  const Picture source = Quarters();
  const int height = 100;
  struct Case {
    const char* what;
    float degrees;
    // pixel (x, y-down) of the screen and the colour expected there (R, G, B, A)
    int x, y;
    std::uint8_t rgba[4];
  };
  const Case cases[] = {
      {"upright: top-left quarter", 0, 40, 40, {255, 0, 0, 255}},
      {"upright: bottom-right quarter", 0, 59, 59, {255, 255, 255, 255}},
      {"a quarter turn to the left: the top-left texel goes to the bottom-left",
       90,
       40,
       59,
       {255, 0, 0, 255}},
      {"a quarter turn to the left: the top-right texel goes to the top-left", 90, 40, 40, {0, 255, 0, 255}},
      {"an eighth turn: the box's corner lies outside the quad", 45, 29, 29, {0, 0, 0, 0}},
      {"an eighth turn to the left: above the centre is the top-right texel", 45, 50, 43, {0, 255, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto corners = Turned(50, 50, 30, c.degrees);
    PixelBox box;
    ASSERT_TRUE(TurnedBox(corners.data(), 100, height, box));
    EXPECT_LE(box.x, 50 - 15);
    EXPECT_GE(box.x + box.w, 50 + 15);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(box.w) * box.h * 4, 0x77);
    DrawTurned(source, corners.data(), height, box, pixels.data(), box.w * 4);
    const int bx = c.x - box.x, by = c.y - box.y;
    ASSERT_TRUE(bx >= 0 && by >= 0 && bx < box.w && by < box.h);
    const std::uint8_t* px = &pixels[(static_cast<std::size_t>(by) * box.w + bx) * 4];
    EXPECT_EQ(std::vector<int>(px, px + 4), std::vector<int>(c.rgba, c.rgba + 4));
  }
  auto skewed = Turned(50, 50, 30, 20);
  skewed[2].pos.x += 5;  // one corner pulled out: no parallelogram
  PixelBox box;
  EXPECT_FALSE(TurnedBox(skewed.data(), 100, height, box));
  EXPECT_FALSE(TurnedBox(Turned(-500, 50, 30, 20).data(), 100, height, box));  // off the screen
}

}  // namespace
