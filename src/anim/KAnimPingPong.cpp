#include "anim/KAnimPingPong.h"

namespace Kibero::Anim {

KAnimPingPong::KAnimPingPong(float f, float t, float duration, int count)
    : KAnimPingPong(PingPongOptions{f, t, duration, 0.0f, count}) {}

KAnimPingPong::KAnimPingPong(PingPongOptions options) : _options(options) { Start(); }

// One timer for the delay and every pass, subscribed once: a pass restarts it in place.
void KAnimPingPong::Start() {
  _delaying = _options.Delay > 0;
  _timer.emplace(_delaying ? _options.Delay : _options.Duration);
  _onTimerProgress = _timer->Progress.Subscribe([this](float p) {
    if (!_delaying) Current.Invoke(_options.GetCurrent(_isBackwards ? 1.0f - p : p));
  });
  _onTimerDone = _timer->OnDone.Subscribe([this] { _cycleOver = true; });
}

void KAnimPingPong::Play() {
  _delaying = false;
  _timer->Reset(_options.Duration);
}

void KAnimPingPong::Update(float dt) {
  if (!_timer) return;
  _cycleOver = false;
  _timer->UpdateTimer(dt);
  // The timer restarts only once its own update has returned.
  if (!_cycleOver) return;
  if (_delaying)
    Play();
  else
    PassFinished();
}

void KAnimPingPong::PassFinished() {
  if (_options.Count != -1 && ++_counter >= _options.Count) {
    _timer.reset();
    Current.Invoke(PassEnd());
    OnDone.Invoke();
    return;
  }
  Current.Invoke(PassEnd());
  _isBackwards = !_isBackwards;
  Play();
  OnSwitch.Invoke();
}

}  // namespace Kibero::Anim
