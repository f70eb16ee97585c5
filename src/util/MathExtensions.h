#pragma once
// Number helpers and the randomness source: every GetRandom call is a freshly seeded generator.
#include <vector>

#include "util/Random.h"

namespace Kibero {

class MathExtensions {
 public:
  template <typename T>
  static T Clamp(T val, T lower, T upper) {
    if (val < lower) return lower;
    if (val > upper) return upper;
    return val;
  }

  // The element of list nearest to candidate (the earliest on ties); candidate for an empty list.
  template <typename T>
  static T Nearest(T candidate, const std::vector<T>& list) {
    if (list.empty()) return candidate;
    T best = list.front();
    for (const T& v : list)
      if (Distance(v, candidate) < Distance(best, candidate)) best = v;
    return best;
  }

  // |a - b| below a millionth of the larger magnitude (or 8 times the smallest float).
  static bool Approximately(float a, float b);

  static Random GetRandom() { return Random(); }
  // [min, max)
  static int RandomBetween(int min, int max) { return GetRandom().Next(min, max); }
  // count draws in [min, max), repeats allowed.
  static std::vector<int> GetRandomValue(int min, int max, int count);
  // count distinct values in [min, max), none of them in exception, in draw order. count is
  // clamped to [0, max] and to the number of values that can be drawn at all.
  static std::vector<int> GetUniqueRandomValue(int min, int max, int count,
                                               const std::vector<int>* exception = nullptr);
  static std::vector<int> GetUniqueRandomValueArr(int min, int max, int count,
                                                  const std::vector<int>* exception = nullptr) {
    return GetUniqueRandomValue(min, max, count, exception);
  }

 private:
  template <typename T>
  static T Distance(T a, T b) {
    return a < b ? b - a : a - b;
  }
};

}  // namespace Kibero
