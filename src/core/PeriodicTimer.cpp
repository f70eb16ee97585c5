/*
 * Turns the one-shot observable timer into a repeating one by restarting it from inside its own
 * end-of-cycle event.
 */
#include "core/PeriodicTimer.h"

namespace Kibero::Chrono {

PeriodicTimer::PeriodicTimer(float duration, int repeat, std::function<void()> callback)
    : _callback(std::move(callback)), _timer(duration), _repeat(repeat) {
  _onCycleEnd = _timer.OnDone.Subscribe([this] { OnCycleEnd(); });
}

void PeriodicTimer::OnCycleEnd() {
  if (_repeat < 0 || _counter < _repeat) {
    if (_callback) _callback();
    // Works inside the OnDone handler because the timer drops its finished cycle before raising
    // the event.
    _timer.Reset();
  }
  ++_counter;
}

}  // namespace Kibero::Chrono
