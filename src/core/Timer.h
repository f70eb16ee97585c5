#pragma once
// A frame-stepped timer: time passes only when its owner feeds it dt. It is finished once the
// elapsed time exceeds (not reaches) its length, and keeps counting after that.
#include "core/TimerData.h"

namespace Kibero::Chrono {

class Timer {
 public:
  explicit Timer(float max) : _data(max) {}
  explicit Timer(const TimerData& data) : _data(data) {}

  // Adds Multiplier * dT; true while still running (Cur <= Max).
  bool UpdateTimer(float dT) {
    _data.Cur += _data.Multiplier * dT;
    return _data.Cur <= _data.Max;
  }
  void Reset() { _data.Cur = 0; }
  // Gives time back (a negative value takes time away); Cur stays within [0, Max].
  void AddTime(float time);
  float GetCurrentTime() const { return _data.Cur; }
  // Time left; negative after the end.
  float GetDeltaTime() const { return _data.Max - _data.Cur; }
  // Fraction elapsed, not clamped.
  float GetPercentage() const { return _data.Cur / _data.Max; }

  TimerData& Data() { return _data; }
  const TimerData& Data() const { return _data; }

 private:
  TimerData _data;
};

}  // namespace Kibero::Chrono
