/*
 * Draws sprites pixel by pixel from distance formulas. Each shape hands a colour function to a
 * shared painter, which samples it at every pixel and returns a picture that is wrapped in a
 * texture and a sprite. Edges are softened by turning the distance to the outline into alpha.
 */
#include "scenes/demo/ShowcaseArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace scenes::showcase {

using platform::Color;
using platform::Picture;
using platform::Vec2;

namespace {
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Fills a picture from a colour function sampled at pixel centres.
Picture Paint(int w, int h, const std::function<Color(float, float)>& f) {
  Picture p;
  p.width = w;
  p.height = h;
  // Four bytes a pixel; the cast comes first so that the product is computed in size_t, not int.
  p.rgba.resize(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Color c = f(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
      p.rgba[i] = Byte(c.r);
      p.rgba[i + 1] = Byte(c.g);
      p.rgba[i + 2] = Byte(c.b);
      p.rgba[i + 3] = Byte(c.a);
    }
  return p;
}

// Signed distance to a rounded square of side s with corner radius r (negative inside).
float RoundedBoxDistance(float x, float y, float s, float r) {
  // Distances are taken from the inner square that holds the corner centres, then r is subtracted,
  // which rounds the corners.
  float hx = std::fabs(x - s / 2) - (s / 2 - r), hy = std::fabs(y - s / 2) - (s / 2 - r);
  float ox = std::max(hx, 0.0f), oy = std::max(hy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(hx, hy), 0.0f) - r;
}
}  // namespace

platform::SpritePtr RoundedPanel(int size, int radius, int outline, Color fill, Color line) {
  float s = static_cast<float>(size), r = static_cast<float>(radius), o = static_cast<float>(outline);
  Picture p = Paint(size, size, [&](float x, float y) {
    float d = RoundedBoxDistance(x, y, s, r);
    // Half a pixel either side of the edge: d = 0 gives 0.5, d = -0.5 gives 1.
    float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
    // The same edge moved inwards by the outline: with o = 4 the line turns into fill around d =
    // -4.
    float inner = std::clamp(0.5f - (d + o), 0.0f, 1.0f);
    Color c = Color::Lerp(line, fill, inner);
    c.a *= coverage;
    return c;
  });
  auto tex = std::make_shared<platform::Texture>(std::move(p), "panel");
  // The border must cover the whole rounded corner, or slicing would stretch the curve. A radius
  // of 22 gives 24, which leaves 16 of 64 pixels to stretch.
  float b = static_cast<float>(radius + 2);
  return std::make_shared<platform::Sprite>(tex, platform::Rect{0, 0, s, s}, Vec2{0.5f, 0.5f},
                                            platform::SpriteBorder{b, b, b, b}, 100.0f, "panel");
}

platform::SpritePtr SoftDisc(int size) {
  float h = static_cast<float>(size) / 2;
  Picture p = Paint(size, size, [&](float x, float y) {
    float d = std::hypot(x - h, y - h) / h;
    return Color(1, 1, 1, std::clamp(1 - d * d, 0.0f, 1.0f));
  });
  return platform::Sprite::FromTexture(std::make_shared<platform::Texture>(std::move(p), "disc"), "disc");
}

platform::SpritePtr Star(int size) {
  float h = static_cast<float>(size) / 2;
  // ten corners, alternating outer and inner radius, the first pointing up
  std::vector<Vec2> pts;
  for (int i = 0; i < 10; ++i) {
    float a = platform::kPi / 2 + static_cast<float>(i) * platform::kPi / 5;
    float r = (i % 2 == 0 ? 0.95f : 0.42f) * h;
    // Picture rows grow downwards, hence the minus on the sine.
    pts.push_back({h + r * std::cos(a), h - r * std::sin(a)});
  }
  Picture p = Paint(size, size, [&](float x, float y) {
    bool inside = false;
    float nearest = 1e9f;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      Vec2 a = pts[j], b = pts[i];
      // Even-odd test: each edge crossed to the right of the pixel flips the state. The first
      // condition skips level edges, so the division is never by zero.
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
      Vec2 ab = b - a, ap = Vec2{x, y} - a;
      float t = std::clamp(Vec2::Dot(ap, ab) / ab.SqrLength(), 0.0f, 1.0f);
      nearest = std::min(nearest, (ap - ab * t).Length());
    }
    float d = inside ? -nearest : nearest;
    return Color(1, 1, 1, std::clamp(0.5f - d, 0.0f, 1.0f));
  });
  return platform::Sprite::FromTexture(std::make_shared<platform::Texture>(std::move(p), "star"), "star");
}

}  // namespace scenes::showcase
