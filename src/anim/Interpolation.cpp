/*
 * Advances a timer by dt, turns its share of the duration into an eased value and publishes it
 * through Time and Percent. Start arms the timer and any delay; Update runs the delay first, then
 * the timer, and handles repeats.
 */
#include "anim/Interpolation.h"

#include <algorithm>

#include "tween/CEasings.h"

namespace Kibero::Anim {

Interpolation::Interpolation(std::shared_ptr<Timing> timing) : _timing(std::move(timing)) {}

void Interpolation::Start() {
  _counter = 0;
  _timer.emplace(_timing->dur);
  if (_timing->dly > 0)
    _delay.emplace(_timing->dly);
  else
    _delay.reset();
}

bool Interpolation::Update(float dt) {
  if (_delay) {
    if (_delay->UpdateTimer(dt)) return false;
    _delay.reset();
    OnStart.Invoke();
    return false;
  }
  if (!_timer) return false;
  _timer->UpdateTimer(dt);
  if (_timer->GetCurrentTime() > _timing->dur) {
    if (_timing->repeat == 0) {
      SetDone();
      return true;
    }
    // A positive repeat counts extra runs: 2 restarts at counter 1 and 2 and ends at 3.
    if (_timing->repeat < 0) {
      // Start also arms the delay again, which a counted repeat does not.
      Start();
    } else if (++_counter > _timing->repeat) {
      SetDone();
      return true;
    } else {
      _timer->Reset();  // the overrun is discarded
    }
  }
  // A zero duration that has not passed yet (dt = 0) counts as its start.
  const float p = _timing->dur > 0 ? _timer->GetCurrentTime() / _timing->dur : 0.0f;
  Publish(Tween::CEasings::GetEasing(p, _timing->easing));
  return true;
}

void Interpolation::SetDone() {
  // Cleared before OnDone, so a listener may call Start again.
  _timer.reset();
  Publish(1.0f);
  OnDone.Invoke();
}

void Interpolation::Publish(float eased) {
  Time.Next(eased);
  Percent.Next(static_cast<int>(eased * 100.0f));
}

float Interpolation::ClampedTime() const { return std::clamp(Time.Value(), 0.0f, 1.0f); }

}  // namespace Kibero::Anim
