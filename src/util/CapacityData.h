#pragma once
// A bounded counter. Add counts up while Cur differs from Max (so a counter above its capacity
// keeps counting); Remove never goes below 0; Reset returns to the count it was built with.
#include <algorithm>

namespace Kibero {

class CapacityData {
 public:
  CapacityData() = default;
  explicit CapacityData(int max) : Max(max) {}
  CapacityData(int max, int cur) : Max(max), Cur(cur), _initCur(cur) {}
  // Copies Max and Cur; the copy resets to the current count of other.
  CapacityData(const CapacityData& other) : Max(other.Max), Cur(other.Cur), _initCur(other.Cur) {}
  CapacityData& operator=(const CapacityData& other) {
    Max = other.Max;
    Cur = other.Cur;
    _initCur = other.Cur;
    return *this;
  }

  float DecimalPercentage() const { return static_cast<float>(Cur) / static_cast<float>(Max); }
  float Percentage() const { return static_cast<float>(Cur) / static_cast<float>(Max) * 100.0f; }
  bool IsAny() const { return Cur > 0; }
  bool IsFull() const { return Cur == Max; }

  bool Add() {
    if (Cur == Max) return false;
    ++Cur;
    return true;
  }
  bool Remove() {
    bool had = Cur >= 1;
    Cur = std::max(Cur - 1, 0);
    return had;
  }
  void Reset() { Cur = _initCur; }

  bool operator==(const CapacityData& o) const { return Max == o.Max && Cur == o.Cur; }

  int Max = 0;
  int Cur = 0;

 private:
  int _initCur = 0;
};

}  // namespace Kibero
