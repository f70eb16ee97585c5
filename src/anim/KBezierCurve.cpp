/*
 * Moves a point along a quadratic curve by elapsed time. Update first runs the delay down, fires
 * OnStart, then reports progress and position until the duration has passed. The final call
 * reports exactly 1 and the end point before OnDone, and later calls return false without firing
 * events.
 */
#include "anim/KBezierCurve.h"

namespace Kibero::Anim {

KBezierCurve::KBezierCurve(platform::Vec2 from, platform::Vec2 to, platform::Vec2 control, float duration,
                           float delay)
    : _control(control), _from(from), _to(to), _duration(duration) {
  _timer.emplace(duration);
  _delay.emplace(delay);
}

bool KBezierCurve::Update(float dt) {
  if (_delay) {
    if (_delay->UpdateTimer(dt)) return true;
    // The curve advances by the same dt in this call.
    _delay.reset();
    OnStart.Invoke();
  }
  if (!_timer) return false;
  _timer->UpdateTimer(dt);
  const float elapsed = _timer->GetCurrentTime();
  // A duration of 0 or less finishes here, which also keeps the division below from dividing by
  // zero.
  if (elapsed > _duration || _duration <= 0) {
    _timer.reset();
    Time.Invoke(1.0f);
    Cur.Invoke(_to);
    OnDone.Invoke();
    return false;
  }
  const float t = elapsed / _duration;
  Time.Invoke(t);
  // The point is computed only if someone listens.
  if (Cur.HasHandlers()) Cur.Invoke(Quadratic(_from, _control, _to, t));
  return true;
}

platform::Vec2 KBezierCurve::Quadratic(platform::Vec2 p0, platform::Vec2 p1, platform::Vec2 p2, float t) {
  const float u = 1.0f - t;
  // The weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
  return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

platform::Vec2 KBezierCurve::Cubic(platform::Vec2 p0, platform::Vec2 p1, platform::Vec2 p2, platform::Vec2 p3,
                                   float t) {
  using platform::Vec2;
  // Repeated halving of the point list: four points give three, then two, then the result.
  const Vec2 a = Vec2::Lerp(p0, p1, t), b = Vec2::Lerp(p1, p2, t), c = Vec2::Lerp(p2, p3, t);
  const Vec2 d = Vec2::Lerp(a, b, t), e = Vec2::Lerp(b, c, t);
  return Vec2::Lerp(d, e, t);
}

}  // namespace Kibero::Anim
