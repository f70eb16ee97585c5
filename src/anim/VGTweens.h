#pragma once
// Runs a curved move, a pulse and a float lerp at the same time, at most one of each kind; starting
// another of a kind replaces the old one. The owner calls Update every frame.
#include <functional>
#include <memory>

#include "anim/Interpolations.h"
#include "anim/KAnimFactory.h"
#include "anim/KBezierCurve.h"

namespace Velgra {

class VGTweens {
 public:
  class MoveData {
   public:
    MoveData() = default;
    MoveData(float duration, std::function<void()> onDone) : Duration(duration), OnDone(std::move(onDone)) {}

    float Duration = 0.5f;
    float Delay = 0;
    std::function<void(float)> OnProgress;  // linear progress 0 to 1
    std::function<void()> OnDone;
    float ControlT = 0.1f;
    platform::Vec2 ControlPoint{10, 20};
  };

  class PulseData {
   public:
    int Count = 1;
    std::function<void()> OnDone;
    std::function<void(platform::Vec2)> Cur;
  };

  // A Bezier move whose control point is at ControlT along the way, offset by ControlPoint.
  VGTweens& Move(platform::Vec2 from, platform::Vec2 to, std::function<void(platform::Vec2)> cur,
                 const MoveData& options);
  VGTweens& Move(platform::Vec2 from, platform::Vec2 to, std::function<void(platform::Vec2)> cur);
  // (1, 1) -> (1.1, 1.1) in 0.09 s and back in 0.05 s, Count times.
  VGTweens& Pulse(const PulseData& options);
  VGTweens& Lerp(float from, float to, const Kibero::Anim::Timing& timing, std::function<void(float)> cur,
                 std::function<void()> onDone = {}, std::function<void()> onStart = {});
  void Update(float dt);

  bool IsLerping() const { return _twFloat != nullptr; }
  bool IsPulsing() const { return _twPulse != nullptr; }
  Kibero::Anim::KBezierCurve* Curve() const { return _bezier.get(); }

 private:
  std::unique_ptr<Kibero::Anim::InterpolationFloat> _twFloat;
  std::unique_ptr<Kibero::Anim::KBezierCurve> _bezier;
  std::unique_ptr<Kibero::Anim::Vec2Sequence> _twPulse;
  platform::Subscription _onCurveTime, _onCurvePoint, _onCurveDone, _onPulseValue, _onPulseDone,
      _onFloatValue, _onFloatStart, _onFloatDone;
  std::function<void()> _floatDone, _pulseDone;
  bool _floatFinished = false, _pulseFinished = false;
};

}  // namespace Velgra
