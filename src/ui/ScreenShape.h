#pragma once
// The screen's shape: its longer side over its shorter side. Below 1.35 it is treated as
// tablet-like (near 4:3).
namespace Velgra {

struct ScreenShape {
  static constexpr float kTabletRatio = 1.35f;
  static float AspectRatio();
  static bool IsTabletLike() { return AspectRatio() < kTabletRatio; }
};

}  // namespace Velgra
