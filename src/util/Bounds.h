/*
 * Keeps a box as centre and half sizes, and converts to corners for merging and testing. The tests
 * rely on extents that are not negative.
 */
#pragma once
// An axis-aligned box: centre and half sizes.
#include <algorithm>

#include "platform/base/Math.h"

namespace Kibero {

struct Bounds {
  platform::Vec3 center{};
  platform::Vec3 extents{};

  platform::Vec3 Min() const { return center - extents; }
  platform::Vec3 Max() const { return center + extents; }
  platform::Vec3 Size() const { return extents * 2.0f; }
  // Corners 0 and 4 on an axis give centre 2 and extent 2; mn must not exceed mx, or the extents
  // turn negative.
  static Bounds FromMinMax(platform::Vec3 mn, platform::Vec3 mx) {
    return {(mn + mx) * 0.5f, (mx - mn) * 0.5f};
  }
  // Grows the box to contain other.
  void Encapsulate(const Bounds& other) {
    // Corners are taken before the assignment overwrites this box. Merging 0..2 with 5..6 gives
    // 0..6, gap included.
    platform::Vec3 mn = Min(), mx = Max(), omn = other.Min(), omx = other.Max();
    *this = FromMinMax({std::min(mn.x, omn.x), std::min(mn.y, omn.y), std::min(mn.z, omn.z)},
                       {std::max(mx.x, omx.x), std::max(mx.y, omx.y), std::max(mx.z, omx.z)});
  }
  // Closed-interval overlap on all three axes.
  bool Intersects(const Bounds& o) const {
    // Touching counts, so 0..2 meets 2..3, and a box with zero extent can still intersect.
    platform::Vec3 mn = Min(), mx = Max(), omn = o.Min(), omx = o.Max();
    return mn.x <= omx.x && mx.x >= omn.x && mn.y <= omx.y && mx.y >= omn.y && mn.z <= omx.z && mx.z >= omn.z;
  }
  bool Contains(platform::Vec3 p) const {
    platform::Vec3 mn = Min(), mx = Max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
  }
};

}  // namespace Kibero
