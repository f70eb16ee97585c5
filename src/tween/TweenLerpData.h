#pragma once
// One lerp node of a tween: start and end values, easing, a delay and a duration.
#include <optional>

#include "core/Timer.h"
#include "tween/TweenData.h"
#include "tween/TweenValues.h"

namespace Kibero::Tween {

class TweenLerpData {
 public:
  TweenLerpData(TweenValues start, TweenValues end, TweenData tweenData);
  TweenLerpData(float start, float end, TweenData tweenData);
  TweenLerpData(float start, float end, float duration, float delay = 0.0f);
  TweenLerpData(TweenValues start, TweenValues end, float duration, float delay = 0.0f);
  TweenLerpData(platform::Vec2 start, platform::Vec2 end, float duration, float delay = 0.0f);
  TweenLerpData(float start, float end, std::shared_ptr<TimeData> timeData);

  // Advances the node; false once it has finished.
  bool Lerping(float dt);
  // Exchanges start and end.
  void Swap();
  // Drops both timers; the values become the end values.
  void Done();
  // Back to the start values with a fresh delay.
  void Replay();

  const TweenValues& Values() const { return m_values; }
  const TweenValues& Start() const { return m_start; }
  const TweenValues& End() const { return m_end; }
  const TweenData& Data() const { return m_tweenData; }

 private:
  void Lerp(float p);

  TweenValues m_start;
  TweenValues m_end;
  TweenData m_tweenData;
  std::optional<Chrono::Timer> m_lerpTimer;
  std::optional<Chrono::Timer> m_delayTimer;
  TweenValues m_values;
};

}  // namespace Kibero::Tween
