#pragma once
// A timer that reports its progress every update and raises OnDone once when its cycle is over.
// An OnDone handler may Reset to start the next cycle (from 0).
#include <optional>

#include "core/Timer.h"
#include "platform/base/Event.h"

namespace Kibero::Chrono {

class ObservableTimer {
 public:
  explicit ObservableTimer(float duration) : _duration(duration) { Reset(); }
  ObservableTimer(const ObservableTimer&) = delete;
  ObservableTimer& operator=(const ObservableTimer&) = delete;

  void Reset(float duration) {
    _duration = duration;
    Reset();
  }
  void Reset() {
    _timer.emplace(_duration);
    OnReset.Invoke();
  }
  // False once the cycle is over (then nothing is raised any more until Reset).
  bool UpdateTimer(float dt);

  bool IsRunning() const { return _timer.has_value(); }
  float Duration() const { return _duration; }
  // The running cycle, null once it is over.
  const Timer* CurrentTimer() const { return _timer ? &*_timer : nullptr; }

  platform::Event<ObservableTimer, float> Progress;
  platform::Event<ObservableTimer> OnDone;
  platform::Event<ObservableTimer> OnReset;

 private:
  std::optional<Timer> _timer;
  float _duration;
};

}  // namespace Kibero::Chrono
