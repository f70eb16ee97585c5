/*
 * Owns one animator of each kind and forwards its events to the caller's callbacks. Starting a
 * tween replaces the animator and its subscriptions, and Update steps whatever exists. For the
 * float and the pulse, the caller's done callback is held back until the animator has been
 * dropped, whereas the curve's OnDone is subscribed directly and fires during its update.
 */
#include "anim/VGTweens.h"

#include <algorithm>

namespace Velgra {

using namespace Kibero::Anim;

VGTweens& VGTweens::Move(platform::Vec2 from, platform::Vec2 to, std::function<void(platform::Vec2)> cur,
                         const MoveData& options) {
  // With the defaults, a move from (0, 0) to (100, 0) gets 10 percent of the way plus (10, 20), so
  // the control point is (20, 20).
  const platform::Vec2 control =
      from + (to - from) * std::clamp(options.ControlT, 0.0f, 1.0f) + options.ControlPoint;
  _bezier = std::make_unique<KBezierCurve>(from, to, control, options.Duration, options.Delay);
  if (options.OnProgress) _onCurveTime = _bezier->Time.Subscribe(options.OnProgress);
  if (cur) _onCurvePoint = _bezier->Cur.Subscribe(std::move(cur));
  if (options.OnDone) _onCurveDone = _bezier->OnDone.Subscribe(options.OnDone);
  return *this;
}

VGTweens& VGTweens::Move(platform::Vec2 from, platform::Vec2 to, std::function<void(platform::Vec2)> cur) {
  return Move(from, to, std::move(cur), MoveData());
}

VGTweens& VGTweens::Pulse(const PulseData& options) {
  // Only Count is taken from the options; scale, timing and easing keep the factory's defaults.
  KAnimFactory::PulseOptions pulse;
  pulse.Count = options.Count;
  _twPulse = KAnimFactory::Pulse(pulse);
  if (options.Cur) _onPulseValue = _twPulse->OnLerp.Subscribe(options.Cur);
  _pulseDone = options.OnDone;
  _pulseFinished = false;
  // Just raises a flag, because running the caller's callback here could replace the pulse while
  // it is still inside its own update.
  _onPulseDone = _twPulse->OnDone.Subscribe([this] { _pulseFinished = true; });
  return *this;
}

VGTweens& VGTweens::Lerp(float from, float to, const Timing& timing, std::function<void(float)> cur,
                         std::function<void()> onDone, std::function<void()> onStart) {
  // Works on its own copy of the timing, so later changes to the caller's object have no effect.
  _twFloat = std::make_unique<InterpolationFloat>(std::make_shared<Timing>(timing), from, to, true);
  if (cur) _onFloatValue = _twFloat->OnLerp.Subscribe(std::move(cur));
  if (onStart) _onFloatStart = _twFloat->OnStart.Subscribe(std::move(onStart));
  _floatDone = std::move(onDone);
  _floatFinished = false;
  _onFloatDone = _twFloat->OnDone.Subscribe([this] { _floatFinished = true; });
  return *this;
}

namespace {

// Steps an animator; once it has finished it is dropped after its own update has returned, and
// then its callback runs (which may start the next one of the same kind).
template <typename Animator, typename Step>
void StepAndDrop(std::unique_ptr<Animator>& animator, bool& finished, std::function<void()>& done,
                 Step step) {
  if (!animator) return;
  step(*animator);
  if (!finished) return;
  // Cleared before the callback, which may start a new animator that uses the same flag.
  finished = false;
  animator.reset();
  // Moved into a local first, so a callback that starts another tween can assign a new done
  // callback without destroying the one being executed.
  if (auto callback = std::move(done)) callback();
}

}  // namespace

void VGTweens::Update(float dt) {
  // The order matters to chained tweens: a move or pulse started from the float's done callback is
  // already stepped in this same call, while a float started from the pulse's waits for the next.
  StepAndDrop(_twFloat, _floatFinished, _floatDone, [dt](InterpolationFloat& f) { f.Run(dt); });
  if (_bezier) _bezier->Update(dt);
  StepAndDrop(_twPulse, _pulseFinished, _pulseDone, [dt](Vec2Sequence& p) { p.Update(dt); });
}

}  // namespace Velgra
