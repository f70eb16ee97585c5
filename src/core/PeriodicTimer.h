#pragma once
// Runs a callback at the end of each period, repeat times in all (for ever when negative, never
// when 0); the first call comes one full period after construction.
#include <functional>

#include "core/ObservableTimer.h"

namespace Kibero::Chrono {

class PeriodicTimer {
 public:
  PeriodicTimer(float duration, int repeat, std::function<void()> callback);
  PeriodicTimer(float duration, std::function<void()> callback)
      : PeriodicTimer(duration, -1, std::move(callback)) {}
  PeriodicTimer(const PeriodicTimer&) = delete;
  PeriodicTimer& operator=(const PeriodicTimer&) = delete;

  void Update(float dt) { _timer.UpdateTimer(dt); }
  int Counter() const { return _counter; }
  bool IsRunning() const { return _timer.IsRunning(); }

 private:
  void OnCycleEnd();

  std::function<void()> _callback;
  ObservableTimer _timer;
  platform::Subscription _onCycleEnd;
  int _repeat;
  int _counter = 0;
};

}  // namespace Kibero::Chrono
