#pragma once
// A closed range of non-negative amounts (seconds mostly), set in scene data. The first GetRand
// clamps it into [0, 1000] and un-reverses it.
namespace Kibero {

struct RangeData {
  RangeData() = default;
  explicit RangeData(float def) : min(def), max(def) {}
  RangeData(float min_, float max_) : min(min_), max(max_) {}

  float GetRand();
  bool HasClamped() const { return _hasClamped; }

  float min = 0;
  float max = 0;

 private:
  void Clamp();
  bool _hasClamped = false;
};

}  // namespace Kibero
