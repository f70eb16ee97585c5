#include "platform/gui/CanvasScaler.h"

#include <cmath>

namespace platform {

float CanvasScaler::ComputeScale(Vec2 screen) const {
  if (m_mode == ScaleMode::ConstantPixelSize || m_reference.x <= 0 || m_reference.y <= 0)
    return m_scaleFactor;
  float sx = screen.x / m_reference.x, sy = screen.y / m_reference.y;
  switch (m_match) {
    case ScreenMatchMode::Expand:
      return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
      return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blend in log space so that matching halfway treats doubling and halving alike.
  return std::exp2(Lerp(std::log2(sx), std::log2(sy), m_matchWeight));
}

}  // namespace platform
