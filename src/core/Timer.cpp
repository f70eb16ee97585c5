/*
 * Gives a timer time back by lowering its elapsed time within limits.
 */
#include "core/Timer.h"

#include <algorithm>

namespace Kibero::Chrono {

void Timer::AddTime(float time) {
  _data.Cur -= time;
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  _data.Cur = std::clamp(_data.Cur, 0.0f, std::max(_data.Max, 0.0f));
}

}  // namespace Kibero::Chrono
