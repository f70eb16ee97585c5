#pragma once
// Integer helpers.
#include <string>
#include <vector>

#include "util/Callback.h"

namespace Kibero {

class IntExt {
 public:
  template <typename F>
  static void Loop(int val, F&& each) {
    if (!IsGiven(each)) return;
    for (int i = 0; i < val; ++i) each(i);
  }
  template <typename F>
  static void LoopReverse(int val, F&& each) {
    if (!IsGiven(each)) return;
    for (int i = val - 1; i >= 0; --i) each(i);
  }
  static int GetNearestPointi(int candidate, const std::vector<int>& list);
  static int Flip(int i) { return -i; }
  static int Add(int i, int delta) { return i + delta; }
  static bool IsWithin(int val, int lower, int upper) { return lower <= val && val <= upper; }
  // "m:ss" with the hours dropped: 75 gives 1:15, 3725 gives 2:05.
  static std::string SecToString(int sec);
  static bool IsPowerOfTwo(int x) { return x > 0 && (x & (x - 1)) == 0; }
  // The highest power of two strictly below v when v is one, else not above v; 0 for v <= 1.
  static int PrevPowerOfTwo(int v);
};

}  // namespace Kibero
