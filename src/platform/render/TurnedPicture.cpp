/*
 * Turns a textured parallelogram into an upright block of pixels. TurnedBox checks the shape and
 * finds the screen box it covers; DrawTurned walks that box, maps each pixel centre back to
 * positions along two quad edges and copies the nearest texel. Call DrawTurned only with corners
 * TurnedBox has accepted, since it divides by their area without testing it again.
 */
#include "platform/render/TurnedPicture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr float kSame = 0.01f;

bool Near(Vec2 a, Vec2 b, float by) { return std::fabs(a.x - b.x) <= by && std::fabs(a.y - b.y) <= by; }

}  // namespace

bool TurnedBox(const DrawVertex* c, int width, int height, PixelBox& box) {
  const Vec2 p0 = c[0].pos, p1 = c[1].pos, p2 = c[2].pos, p3 = c[3].pos;
  // The diagonals of a parallelogram share a midpoint, so opposite corners have equal sums:
  // (0,0)+(20,10) equals (0,10)+(20,0).
  if (!Near({p0.x + p2.x, p0.y + p2.y}, {p1.x + p3.x, p1.y + p3.y}, kSame)) return false;
  const Vec2 u0 = c[0].uv, u1 = c[1].uv, u2 = c[2].uv, u3 = c[3].uv;
  if (!Near({u0.x + u2.x, u0.y + u2.y}, {u1.x + u3.x, u1.y + u3.y}, 1e-4f)) return false;
  const float e1x = p1.x - p0.x, e1y = p1.y - p0.y, e3x = p3.x - p0.x, e3y = p3.y - p0.y;
  // The cross product is the area in square pixels. Refusing less than 1 keeps the later division
  // away from zero; either sign passes, so mirrored quads are accepted.
  if (std::fabs(e1x * e3y - e1y * e3x) < 1) return false;
  float minX = p0.x, maxX = p0.x, minY = p0.y, maxY = p0.y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, c[i].pos.x), maxX = std::max(maxX, c[i].pos.x);
    minY = std::min(minY, c[i].pos.y), maxY = std::max(maxY, c[i].pos.y);
  }
  // y-up corners to y-down rows
  const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
  const int x1 = std::min(width, static_cast<int>(std::ceil(maxX)));
  // With height 100, maxY 30.5 and minY 10, the rows run from 69 up to but not including 90.
  const int y0 = std::max(0, static_cast<int>(std::floor(static_cast<float>(height) - maxY)));
  const int y1 = std::min(height, static_cast<int>(std::ceil(static_cast<float>(height) - minY)));
  if (x1 <= x0 || y1 <= y0) return false;
  box = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

void DrawTurned(const Picture& source, const DrawVertex* c, int height, const PixelBox& box,
                std::uint8_t* pixels, int pitch) {
  const float h = static_cast<float>(height);
  // corners in y-down screen pixels; a point is s0 + a * (s1 - s0) + b * (s3 - s0)
  const float s0x = c[0].pos.x, s0y = h - c[0].pos.y;
  const float e1x = c[1].pos.x - c[0].pos.x, e1y = c[0].pos.y - c[1].pos.y;
  const float e3x = c[3].pos.x - c[0].pos.x, e3y = c[0].pos.y - c[3].pos.y;
  const float det = e1x * e3y - e1y * e3x;
  // The inverse of the edge matrix: how far a and b move for one pixel right or down.
  const float dadx = e3y / det, dady = -e3x / det, dbdx = -e1y / det, dbdy = e1x / det;
  const Vec2 uv0 = c[0].uv;
  const float dua = c[1].uv.x - uv0.x, dva = c[1].uv.y - uv0.y, dub = c[3].uv.x - uv0.x,
              dvb = c[3].uv.y - uv0.y;
  const int tw = source.width, th = source.height;
  // The source must hold its pixels and be at least 1x1, or the clamps and copies below have
  // nothing valid to use.
  const std::uint8_t* texels = source.rgba.data();
  for (int row = 0; row < box.h; ++row) {
    std::uint8_t* out = pixels + static_cast<std::size_t>(row) * pitch;
    const float dx = static_cast<float>(box.x) + 0.5f - s0x,
                dy = static_cast<float>(box.y + row) + 0.5f - s0y;
    // Worked out afresh for each row, so rounding from the column steps cannot build up down the
    // picture.
    float a = dx * dadx + dy * dady, b = dx * dbdx + dy * dbdy;
    for (int col = 0; col < box.w; ++col, a += dadx, b += dbdx, out += 4) {
      if (a < 0 || a >= 1 || b < 0 || b >= 1) {
        std::memset(out, 0, 4);
        continue;
      }
      const float u = uv0.x + a * dua + b * dub, v = uv0.y + a * dva + b * dvb;
      // Interpolation can reach the far edge: u = 1 with 64 texels gives 64, clamped to 63.
      const int tx = std::clamp(static_cast<int>(u * static_cast<float>(tw)), 0, tw - 1);
      const int ty = std::clamp(static_cast<int>(v * static_cast<float>(th)), 0, th - 1);
      std::memcpy(out, texels + (static_cast<std::size_t>(ty) * tw + tx) * 4, 4);
    }
  }
}

}  // namespace platform
