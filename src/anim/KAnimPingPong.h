/*
 * Drives the swing from a single timer that serves both the optional delay and the passes. The
 * timer's events report progress and flag the end of a cycle, and Update acts on that flag after
 * the timer has returned.
 */
#pragma once
// Swings a value between From and To, one pass per Duration, for Count passes.
#include <optional>

#include "anim/PingPongOptions.h"
#include "core/ObservableTimer.h"
#include "platform/base/Event.h"

namespace Kibero::Anim {

class KAnimPingPong {
 public:
  KAnimPingPong(float f, float t, float duration, int count = -1);
  explicit KAnimPingPong(PingPongOptions options);
  KAnimPingPong(const KAnimPingPong&) = delete;
  KAnimPingPong& operator=(const KAnimPingPong&) = delete;

  void Update(float dt);
  bool IsDone() const { return !_timer; }

  platform::Event<KAnimPingPong, float> Current;
  platform::Event<KAnimPingPong> OnDone;
  platform::Event<KAnimPingPong> OnSwitch;

 private:
  void Start();
  void Play();
  void PassFinished();
  // Where the current pass lands; it must be read before _isBackwards flips.
  float PassEnd() const { return _isBackwards ? _options.From : _options.To; }

  PingPongOptions _options;
  // Finished passes; a there-and-back swing counts as two.
  int _counter = 0;
  bool _isBackwards = false;
  bool _delaying = false;
  bool _cycleOver = false;
  // Empty once the last pass is over, which is what IsDone tests.
  std::optional<Chrono::ObservableTimer> _timer;
  platform::Subscription _onTimerProgress, _onTimerDone;
};

}  // namespace Kibero::Anim
