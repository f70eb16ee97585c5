#pragma once
// One lerp node of a tween: start and end values, easing, a delay and a duration.
#include <algorithm>
#include <memory>

#include "tween/CEasings.h"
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

  // Advances the node and writes its current values into out; false once it has finished (out
  // untouched).
  bool Lerping(float dt, TweenValues& out) {
    if (m_phase == Phase::Lerp) {
      m_elapsed += dt;
      // A zero duration is complete at once (also for dt = 0, where elapsed / duration is 0 / 0).
      const float p = m_length > 0.0f ? m_elapsed / m_length : 2.0f;
      if (p > 1.0f) {
        m_phase = Phase::Finished;
        return false;
      }
      Lerp(p, out);
      return true;
    }
    if (m_phase == Phase::Finished) return false;
    // Still at the start: the delay, and the update that leaves it.
    LeaveDelay(dt);
    out = m_start;
    return true;
  }
  // Exchanges start and end.
  void Swap();
  // Drops both timers; the node's values are then its end values.
  void Done() { m_phase = Phase::Finished; }
  // Back to the start values with a fresh delay.
  void Replay();

  const TweenValues& Start() const { return m_start; }
  const TweenValues& End() const { return m_end; }
  const TweenData& Data() const { return m_tweenData; }

 private:
  enum class Phase : unsigned char { Delay, Lerp, Finished };

  // Advances the delay; once it has passed the lerp starts.
  void LeaveDelay(float dt);
  void Lerp(float p, TweenValues& out) const {
    out.SetLerp(m_start, m_end, std::clamp(m_ease(p), 0.0f, 1.0f));
  }

  // What a step reads, together (64 bytes).
  Phase m_phase = Phase::Finished;
  // The delay timer in the delay phase, the lerp timer in the lerp phase.
  float m_elapsed = 0.0f;
  float m_length = 0.0f;
  CEasings::Curve m_ease;
  TweenValues m_start;
  TweenValues m_end;
  TweenData m_tweenData;
};

}  // namespace Kibero::Tween
