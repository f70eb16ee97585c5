/*
 * Runs three phases in turn: ease from the rest value to From, the ping-pong, then ease back to
 * rest. The children's done handlers just set _phaseOver, and Update swaps the children after they
 * return.
 */
#include "anim/KSmoothPingPong.h"

namespace Kibero::Anim {

KSmoothPingPong::KSmoothPingPong(float initValue, PingPongOptions options)
    : _options(options), _cur(options.From), _initValue(initValue) {
  Smooth(_initValue, _options.From);
}

void KSmoothPingPong::Smooth(float from, float to) {
  // Each ease takes half a pass.
  _smoother = std::make_unique<InterpolationFloat>(from, to, _options.Duration / 2.0f);
  _onSmootherLerp = _smoother->OnLerp.Subscribe([this](float v) { Current.Invoke(v); });
  _onSmootherDone = _smoother->OnDone.Subscribe([this] { _phaseOver = true; });
}

void KSmoothPingPong::Update(float dt) {
  // Phases end only after the animator that ended them has returned.
  _phaseOver = false;
  // Handled before the smoother, so an ease-out created here already advances in this call, while
  // a ping-pong created below waits for the next one.
  if (_pingPong) {
    _pingPong->Update(dt);
    if (_phaseOver) {
      _pingPong.reset();
      _smoothingOut = true;
      Smooth(_cur, _initValue);
    }
  }
  _phaseOver = false;
  if (_smoother) {
    _smoother->Run(dt);
    if (!_phaseOver) return;
    _smoother.reset();
    if (_smoothingOut) {
      OnDone.Invoke();
      return;
    }
    _pingPong = std::make_unique<KAnimPingPong>(_options);
    _onPingPongValue = _pingPong->Current.Subscribe([this](float v) {
      // Remembered so that the ease-out starts where the swing stopped.
      _cur = v;
      Current.Invoke(v);
    });
    _onPingPongDone = _pingPong->OnDone.Subscribe([this] { _phaseOver = true; });
  }
}

}  // namespace Kibero::Anim
