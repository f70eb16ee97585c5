#pragma once
// A ping-pong that eases in from a rest value to From first and back to the rest value at the end.
#include <memory>

#include "anim/Interpolations.h"
#include "anim/KAnimPingPong.h"

namespace Kibero::Anim {

class KSmoothPingPong {
 public:
  KSmoothPingPong(float initValue, PingPongOptions options);
  KSmoothPingPong(const KSmoothPingPong&) = delete;
  KSmoothPingPong& operator=(const KSmoothPingPong&) = delete;

  void Update(float dt);
  bool IsDone() const { return !_pingPong && !_smoother; }

  platform::Event<KSmoothPingPong, float> Current;
  platform::Event<KSmoothPingPong> OnDone;

 private:
  void Smooth(float from, float to);

  std::unique_ptr<KAnimPingPong> _pingPong;
  std::unique_ptr<InterpolationFloat> _smoother;
  platform::Subscription _onSmootherLerp, _onSmootherDone, _onPingPongValue, _onPingPongDone;
  PingPongOptions _options;
  float _cur = 0;
  float _initValue = 0;
  bool _smoothingOut = false;
  bool _phaseOver = false;
};

}  // namespace Kibero::Anim
