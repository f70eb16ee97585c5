/*
 * Formats seconds as clock text and searches for nearest values and lower powers of two.
 */
#include "util/IntExt.h"

#include <fmt/format.h>

#include "util/MathExtensions.h"

namespace Kibero {

int IntExt::GetNearestPointi(int candidate, const std::vector<int>& list) {
  return MathExtensions::Nearest(candidate, list);
}

std::string IntExt::SecToString(int sec) {
  int minutes = (sec % 3600) / 60;
  int seconds = sec % 60;
  return fmt::format("{}:{:02}", minutes, seconds);
}

int IntExt::PrevPowerOfTwo(int v) {
  while (IsPowerOfTwo(v)) --v;
  if (v <= 0) return 0;
  // p doubles only while it is at most half of v, so it can't pass v or overflow: 100 stops at 64.
  int p = 1;
  while (p <= v / 2) p <<= 1;
  return p;
}

}  // namespace Kibero
