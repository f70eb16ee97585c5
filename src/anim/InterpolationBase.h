#pragma once
// An interpolation that turns its eased progress into a value of type T for OnLerp.
#include "anim/Interpolation.h"

namespace Kibero::Anim {

template <typename T>
class InterpolationBase : public Interpolation {
 public:
  using Value = T;

  InterpolationBase(std::shared_ptr<Timing> timing, T f, T t, bool autoPlay = false)
      : Interpolation(std::move(timing)), _from(f), _to(t) {
    if (autoPlay) Start();
  }

  // When Update published, computes the value and hands it to OnLerp.
  bool Run(float dt) {
    if (!Update(dt)) return false;
    OnLerp.Invoke(Lerp());
    return true;
  }
  virtual T Lerp() const = 0;

  const T& From() const { return _from; }
  const T& To() const { return _to; }

  platform::Event<InterpolationBase, T> OnLerp;

 protected:
  T _from;
  T _to;
};

// What ticking a bound interpolation does: Run, which publishes the value.
template <typename T>
void TickHelper(InterpolationBase<T>& lerp, float dt) {
  lerp.Run(dt);
}

}  // namespace Kibero::Anim
