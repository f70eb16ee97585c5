#pragma once
// The state of one timer: its length, the elapsed (scaled) time, and the scale of every dt.
namespace Kibero::Chrono {

struct TimerData {
  TimerData() = default;
  explicit TimerData(float max) : Max(max) {}
  TimerData(float max, float multiplier) : Max(max), Multiplier(multiplier) {}

  float Max = 0;
  float Cur = 0;
  float Multiplier = 1;
};

}  // namespace Kibero::Chrono
