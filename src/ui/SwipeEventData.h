#pragma once
// One swipe step: the movement since the previous drag event and the screen position, in pixels.
#include <cmath>
#include <cstdint>

#include "platform/base/Math.h"

namespace Kibero::UI {

enum class SwipeAxis : std::int32_t { Horizontal = 0, Vertical = 1 };

struct SwipeEventData {
  platform::Vec2 Delta;
  platform::Vec2 Pos;

  SwipeAxis Axis() const {
    return std::fabs(Delta.x) > std::fabs(Delta.y) ? SwipeAxis::Horizontal : SwipeAxis::Vertical;
  }
  // Horizontal: the sign of x. Vertical: the negated sign of y (screen y grows upwards).
  int Direction() const {
    auto sign = [](float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
    return Axis() == SwipeAxis::Horizontal ? sign(Delta.x) : -sign(Delta.y);
  }
};

}  // namespace Kibero::UI
