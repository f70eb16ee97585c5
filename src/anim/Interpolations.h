/*
 * Binds the interpolation base to concrete value types. Each class overrides Lerp(), which blends
 * _from and _to at ClampedTime() and keeps no state of its own. The inherited constructors take a
 * Timing that can be shared, while the float and Vec2 versions add a shorthand that builds a
 * private Timing from a bare duration.
 */
#pragma once
// The typed interpolations: the value at the eased progress clamped to [0, 1].
#include "anim/InterpolationBase.h"
#include "platform/base/Math.h"

namespace Kibero::Anim {

class InterpolationFloat : public InterpolationBase<float> {
 public:
  using InterpolationBase::InterpolationBase;
  // Linear over duration, started at once.
  InterpolationFloat(float f, float t, float duration)
      : InterpolationBase(std::make_shared<Timing>(duration), f, t, true) {}
  // From 5 to 9 at progress 0.25 this gives 6.
  float Lerp() const override { return _from + (_to - _from) * ClampedTime(); }
};

class InterpolationInt : public InterpolationBase<int> {
 public:
  using InterpolationBase::InterpolationBase;
  // Computed in float, truncated toward zero.
  int Lerp() const override {
    // From 0 to 10 at 0.79 gives 7, and from 0 to -10 gives -7. The difference is taken in int
    // before the cast, so it must fit an int.
    return static_cast<int>(static_cast<float>(_from) + static_cast<float>(_to - _from) * ClampedTime());
  }
};

class InterpolationVec2 : public InterpolationBase<platform::Vec2> {
 public:
  using InterpolationBase::InterpolationBase;
  InterpolationVec2(platform::Vec2 f, platform::Vec2 t, float duration)
      : InterpolationBase(std::make_shared<Timing>(duration), f, t, true) {}
  platform::Vec2 Lerp() const override { return platform::Vec2::Lerp(_from, _to, ClampedTime()); }
};

class InterpolationVec3 : public InterpolationBase<platform::Vec3> {
 public:
  using InterpolationBase::InterpolationBase;
  platform::Vec3 Lerp() const override { return platform::Vec3::Lerp(_from, _to, ClampedTime()); }
};

class InterpolationColor : public InterpolationBase<platform::Color> {
 public:
  using InterpolationBase::InterpolationBase;
  platform::Color Lerp() const override { return platform::Color::Lerp(_from, _to, ClampedTime()); }
};

}  // namespace Kibero::Anim
