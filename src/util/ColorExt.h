#pragma once
// Colour helpers: hexadecimal text in and out.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Math.h"

namespace Kibero {

class ColorExt {
 public:
  // RRGGBBAA in upper-case hexadecimal, no "#".
  static std::string ColorToHex(platform::Color color);
  // "#rrggbb", "0xrrggbb" or with alpha "rrggbbaa" (exactly 8 digits). Text that does not hold six
  // hexadecimal digits gives opaque white.
  static platform::Color HexToColor(std::string_view hex);
  static std::optional<platform::Color> TryHexToColor(std::string_view hex);
  static std::array<float, 4> ToFloats(platform::Color col) { return {col.r, col.g, col.b, col.a}; }
  static platform::Color SetAlpha(platform::Color col, float a) { return col.WithAlpha(a); }
};

}  // namespace Kibero
