#pragma once
// A timed quadratic Bezier path from one point to another through a control point (no easing).
#include <optional>

#include "core/Timer.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"

namespace Kibero::Anim {

class KBezierCurve {
 public:
  KBezierCurve(platform::Vec2 from, platform::Vec2 to, platform::Vec2 control, float duration,
               float delay = 0);
  KBezierCurve(const KBezierCurve&) = delete;
  KBezierCurve& operator=(const KBezierCurve&) = delete;

  // True while waiting or moving; false once done.
  bool Update(float dt);

  static platform::Vec2 Quadratic(platform::Vec2 p0, platform::Vec2 p1, platform::Vec2 p2, float t);
  static platform::Vec2 Cubic(platform::Vec2 p0, platform::Vec2 p1, platform::Vec2 p2, platform::Vec2 p3,
                              float t);

  platform::Event<KBezierCurve, platform::Vec2> Cur;
  platform::Event<KBezierCurve, float> Time;  // linear progress
  platform::Event<KBezierCurve> OnStart;
  platform::Event<KBezierCurve> OnDone;

 private:
  platform::Vec2 _control, _from, _to;
  float _duration;
  std::optional<Chrono::Timer> _timer;
  std::optional<Chrono::Timer> _delay;
};

}  // namespace Kibero::Anim
