#pragma once
#include "tween/TweenEnums.h"

namespace Kibero::Tween {

// Passes added after the first one: 0 plays once, a negative count repeats forever.
struct LoopData {
  LoopData() = default;
  explicit LoopData(int count) : m_loopCount(count) {}
  LoopData(int count, Loop loopType) : m_loopCount(count), m_loopType(loopType) {}

  int m_loopCount = 0;
  Loop m_loopType = Loop::Restart;
};

}  // namespace Kibero::Tween
