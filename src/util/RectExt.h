#pragma once
// Rectangle helpers.
#include "platform/base/Math.h"

namespace Kibero {

class RectExt {
 public:
  // Open-interval overlap on both axes: rectangles that only touch do not intersect.
  static bool Intersects(const platform::Rect& r1, const platform::Rect& r2) {
    return r1.xMin() < r2.xMin() + r2.width && r2.xMin() < r1.xMin() + r1.width &&
           r1.yMin() < r2.yMin() + r2.height && r2.yMin() < r1.yMin() + r1.height;
  }
};

}  // namespace Kibero
