/*
 * Draws random amounts from a range whose ends are put in order before the first draw.
 */
#include "util/RangeData.h"

#include <algorithm>

#include "util/MathExtensions.h"

namespace Kibero {

void RangeData::Clamp() {
  if (_hasClamped) return;
  min = std::clamp(min, 0.0f, 1000.0f);
  // Takes the clamped min as its floor: (5, 2) becomes (5, 5).
  max = std::clamp(max, min, 1000.0f);
  _hasClamped = true;
}

float RangeData::GetRand() {
  Clamp();
  if (MathExtensions::Approximately(max, min)) return max;
  Random r = MathExtensions::GetRandom();
  return min + (max - min) * static_cast<float>(r.NextDouble());
}

}  // namespace Kibero
