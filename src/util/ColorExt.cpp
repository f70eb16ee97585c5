/*
 * Converts colours to and from hexadecimal text. Parsing strips prefixes, then reads digit pairs,
 * with -1 passed up to mark a bad digit.
 */
#include "util/ColorExt.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Kibero {

namespace {
// Clamps, then rounds: 0.5 gives 128 and 1.2 gives 255.
int Channel(float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The caller must ensure that at + 1 is inside s. "7F" gives 7 * 16 + 15 = 127.
int HexByte(std::string_view s, std::size_t at) {
  int hi = HexDigit(s[at]), lo = HexDigit(s[at + 1]);
  return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}
}  // namespace

std::string ColorExt::ColorToHex(platform::Color color) {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b),
                     Channel(color.a));
}

std::optional<platform::Color> ColorExt::TryHexToColor(std::string_view hex) {
  std::string clean(hex);
  for (std::string_view cut : {std::string_view("0x"), std::string_view("#")}) {
    // Removes the prefix wherever it occurs, not just at the front.
    for (std::size_t pos; (pos = clean.find(cut)) != std::string::npos;) clean.erase(pos, cut.size());
  }
  if (clean.size() < 6) return std::nullopt;
  int r = HexByte(clean, 0), g = HexByte(clean, 2), b = HexByte(clean, 4);
  // Other lengths from 6 up are opaque, and characters past the sixth are ignored. The size check
  // above keeps the reads in range.
  int a = clean.size() == 8 ? HexByte(clean, 6) : 255;
  if (r < 0 || g < 0 || b < 0 || a < 0) return std::nullopt;
  return platform::Color::Rgb255(r, g, b, a);
}

platform::Color ColorExt::HexToColor(std::string_view hex) {
  return TryHexToColor(hex).value_or(platform::Color::White());
}

}  // namespace Kibero
