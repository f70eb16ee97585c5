#pragma once
// How long something lasts and how long to wait before it starts.
#include "util/RangeData.h"

namespace Kibero {

struct TimeData {
  TimeData() = default;
  explicit TimeData(float duration_) : duration(duration_), delay(0.0f) {}
  TimeData(float duration_, float delay_) : duration(duration_), delay(delay_) {}
  explicit TimeData(RangeData duration_) : duration(duration_), delay(0.0f) {}
  TimeData(RangeData duration_, RangeData delay_) : duration(duration_), delay(delay_) {}

  RangeData duration;
  RangeData delay;
};

}  // namespace Kibero
