/*
 * Compares floats with a relative tolerance and draws batches of random integers. A batch uses one
 * freshly seeded generator throughout, and the unique variant limits count to what the range can
 * supply before it starts rejecting draws.
 */
#include "util/MathExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace Kibero {

bool MathExtensions::Approximately(float a, float b) {
  float scale = std::max(std::fabs(a), std::fabs(b));
  // The floor keeps the tolerance above zero, so the strict comparison still accepts two zeros.
  float tolerance = std::max(0.000001f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
  return std::fabs(b - a) < tolerance;
}

std::vector<int> MathExtensions::GetRandomValue(int min, int max, int count) {
  Random r = GetRandom();
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(r.Next(min, max));
  return out;
}

std::vector<int> MathExtensions::GetUniqueRandomValue(int min, int max, int count,
                                                      const std::vector<int>* exception) {
  count = std::clamp(count, 0, std::max(max, 0));
  // Dropping out-of-range and repeated exceptions makes the size exact: for [0, 5) and {1, 1, 9}
  // one value is excluded and 4 remain.
  std::unordered_set<int> excluded;
  if (exception)
    for (int e : *exception)
      if (e >= min && e < max) excluded.insert(e);
  long long available =
      std::max(0LL, static_cast<long long>(max) - min - static_cast<long long>(excluded.size()));
  count = static_cast<int>(std::min<long long>(count, available));

  Random r = GetRandom();
  std::vector<int> out;
  out.reserve(static_cast<std::size_t>(count));
  std::unordered_set<int> taken;
  // Ends because count never exceeds the values left to draw; retries grow as they run out.
  while (static_cast<int>(out.size()) < count) {
    int v = r.Next(min, max);
    if (excluded.count(v) || !taken.insert(v).second) continue;
    out.push_back(v);
  }
  return out;
}

}  // namespace Kibero
