#pragma once
// An eased clock with observable progress, advanced by its owner with the frame's dt.
#include <memory>
#include <optional>

#include "anim/Timing.h"
#include "core/Timer.h"
#include "platform/base/Event.h"
#include "util/KObservable.h"

namespace Kibero::Anim {

class Interpolation {
 public:
  explicit Interpolation(std::shared_ptr<Timing> timing);
  virtual ~Interpolation() = default;
  Interpolation(const Interpolation&) = delete;
  Interpolation& operator=(const Interpolation&) = delete;

  // Restarts: counter 0, a fresh timer and, with a delay, a fresh delay timer.
  void Start();
  // True when new values were published in this call.
  bool Update(float dt);
  bool IsRunning() const { return _timer.has_value() || _delay.has_value(); }
  const Timing& GetTiming() const { return *_timing; }

  Generic::KObservable<int> Percent{0};    // eased progress x 100, truncated toward zero
  Generic::KObservable<float> Time{0.0f};  // eased progress, not clamped
  platform::Event<Interpolation> OnDone;
  platform::Event<Interpolation> OnStart;  // only at the end of a delay

 protected:
  // Eased progress clamped to [0, 1].
  float ClampedTime() const;

 private:
  void SetDone();
  void Publish(float eased);

  std::shared_ptr<Timing> _timing;
  std::optional<Chrono::Timer> _timer;
  std::optional<Chrono::Timer> _delay;
  int _counter = 0;
};

}  // namespace Kibero::Anim
