/*
 * Wraps a loop index into a fixed palette.
 */
#include "scenes/demo/DemoWidgets.h"

namespace scenes::demo {

using platform::Color;

Color Hue(int i) {
  static constexpr Color palette[] = {Color::Rgb255(239, 100, 97),  Color::Rgb255(247, 178, 73),
                                      Color::Rgb255(110, 196, 120), Color::Rgb255(80, 160, 230),
                                      Color::Rgb255(160, 110, 220), Color::Rgb255(240, 120, 180)};
  // The second modulo lifts negative remainders: -1 gives -1, then 5, the last colour.
  return palette[((i % 6) + 6) % 6];
}

}  // namespace scenes::demo
