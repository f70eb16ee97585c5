/*
 * Draws white sprites in code by turning a distance computed for each pixel into alpha. The panel,
 * disc, tick and cross give Rasterise a signed distance function, while the glow fills its own
 * picture because its alpha falls off over the whole radius and not just at the edge. Each getter
 * holds its sprite in a function-local static, built on the first call.
 */
#include "ui/UiShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/base/Math.h"

namespace Kibero::UI {

namespace {

using platform::Vec2;

// Rasterises a signed distance (pixels, negative inside) into white with anti-aliased alpha.
platform::SpritePtr Rasterise(int w, int h, const std::function<float(Vec2)>& distance, const char* name,
                              platform::SpriteBorder border = {}) {
  platform::Picture pic;
  pic.width = w;
  pic.height = h;
  pic.rgba.resize(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float d = distance({x + 0.5f, y + 0.5f});
      // The edge is a ramp one pixel wide: alpha is 1 at d = -0.5 and below, 0.5 at d = 0 and 0
      // from d = 0.5. For d = 0.25 it is 0.25, stored as 64.
      float a = std::clamp(0.5f - d, 0.0f, 1.0f);
      auto* px = &pic.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      px[0] = px[1] = px[2] = 255;
      px[3] = static_cast<std::uint8_t>(std::lround(a * 255));
    }
  }
  auto tex = std::make_shared<platform::Texture>(std::move(pic), name);
  return std::make_shared<platform::Sprite>(tex, platform::Rect(0, 0, float(w), float(h)), Vec2{0.5f, 0.5f},
                                            border, 100.0f, name);
}

// Distance from p to the segment a-b. Clamping t makes an end the nearest point for anything past
// it, which rounds the caps: with a = (0, 0), b = (10, 0) and p = (13, 4), t is cut from 1.3 to 1
// and the result is 5. The ends must differ, since the squared length is a divisor.
float Segment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a, ap = p - a;
  float t = std::clamp(Vec2::Dot(ap, ab) / ab.SqrLength(), 0.0f, 1.0f);
  return (ap - ab * t).Length();
}

// Two round-capped strokes, 22 pixels thick, on a 128-pixel square.
platform::SpritePtr Strokes(std::pair<Vec2, Vec2> a, std::pair<Vec2, Vec2> b, const char* name) {
  auto dist = [a, b](Vec2 p) {
    // The smaller distance joins both strokes into one shape; 11 is half the thickness.
    return std::min(Segment(p, a.first, a.second), Segment(p, b.first, b.second)) - 11;
  };
  return Rasterise(128, 128, dist, name);
}

}  // namespace

const platform::SpritePtr& UiShapes::RoundedPanel() {
  static const platform::SpritePtr sprite = [] {
    constexpr int size = 96;
    constexpr float r = 40;
    auto dist = [](Vec2 p) {
      Vec2 c{size / 2.0f, size / 2.0f};
      // Offset beyond an inner square of half-side 48 - 40 = 8. At the centre q is (-8, -8) and
      // the distance -8 - 40 = -48; at the corner pixel q is (39.5, 39.5) and the distance about
      // 55.9 - 40 = 15.9, so it is clear.
      Vec2 q{std::fabs(p.x - c.x) - (c.x - r), std::fabs(p.y - c.y) - (c.y - r)};
      Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
      return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - r;
    };
    // Borders of 42 pixels take in the whole 40-pixel corner, so only a straight middle strip of
    // 12 pixels is stretched.
    return Rasterise(size, size, dist, "ui_rounded_panel", {r + 2, r + 2, r + 2, r + 2});
  }();
  return sprite;
}

const platform::SpritePtr& UiShapes::Disc() {
  static const platform::SpritePtr sprite = [] {
    constexpr int size = 128;
    return Rasterise(
        size, size,
        [](Vec2 p) {
          // The radius is 63, one less than half the picture, so the soft rim is not cut off at
          // the sides.
          return (p - Vec2{size / 2.0f, size / 2.0f}).Length() - size / 2.0f + 1;
        },
        "ui_disc");
  }();
  return sprite;
}

const platform::SpritePtr& UiShapes::Glow() {
  static const platform::SpritePtr sprite = [] {
    constexpr int size = 256;
    platform::Picture pic;
    pic.width = pic.height = size;
    pic.rgba.resize(size * size * 4);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        float r = (Vec2{x + 0.5f, y + 0.5f} - Vec2{size / 2.0f, size / 2.0f}).Length() / (size / 2.0f);
        float a = std::clamp(1 - r, 0.0f, 1.0f);
        auto* px = &pic.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
        px[0] = px[1] = px[2] = 255;
        // A smoothstep, flat at both ends, so no ring shows at the middle or the rim. For a = 0.25
        // it gives 0.0625 * 2.5 = 0.156, stored as 40.
        px[3] = static_cast<std::uint8_t>(std::lround(a * a * (3 - 2 * a) * 255));
      }
    auto tex = std::make_shared<platform::Texture>(std::move(pic), "ui_glow");
    return std::make_shared<platform::Sprite>(tex, platform::Rect(0, 0, size, size), Vec2{0.5f, 0.5f},
                                              platform::SpriteBorder{}, 100.0f, "ui_glow");
  }();
  return sprite;
}

const platform::SpritePtr& UiShapes::Tick() {
  // picture rows go top-down: the tick's low point has the larger y
  static const platform::SpritePtr sprite = Strokes({{26, 66}, {54, 94}}, {{54, 94}, {104, 36}}, "ui_tick");
  return sprite;
}

const platform::SpritePtr& UiShapes::Cross() {
  static const platform::SpritePtr sprite = Strokes({{34, 34}, {94, 94}}, {{94, 34}, {34, 94}}, "ui_cross");
  return sprite;
}

platform::SpritePtr UiShapes::Or(std::string_view resource, const platform::SpritePtr& fallback) {
  if (auto s = platform::Sprite::Load(resource)) return s;
  return fallback;
}

}  // namespace Kibero::UI
