/*
 * Colour constants fixed at compile time, given as 0 to 255 channels; kInk is also the default
 * text colour of LabelLook.
 */
#pragma once
// The game's shared colours.
#include "platform/base/Math.h"

namespace scenes::kit {

inline constexpr platform::Color kInk = platform::Color::Rgb255(52, 58, 94);
inline constexpr platform::Color kPaper = platform::Color::Rgb255(255, 247, 232);
inline constexpr platform::Color kCoral = platform::Color::Rgb255(239, 100, 97);
inline constexpr platform::Color kLeaf = platform::Color::Rgb255(110, 196, 120);

}  // namespace scenes::kit
