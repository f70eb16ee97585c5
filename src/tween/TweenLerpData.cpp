/*
 * Builds lerp nodes and handles their delay phase. The constructors all end in the first one,
 * which needs a non-null TimeData because Replay reads it at once.
 */
#include "tween/TweenLerpData.h"

#include <utility>

namespace Kibero::Tween {

TweenLerpData::TweenLerpData(TweenValues start, TweenValues end, TweenData tweenData)
    : m_ease(CEasings::CurveOf(tweenData.m_easeType)),
      m_start(start),
      m_end(end),
      m_tweenData(std::move(tweenData)) {
  Replay();
}
TweenLerpData::TweenLerpData(float start, float end, TweenData tweenData)
    : TweenLerpData(TweenValues(start), TweenValues(end), std::move(tweenData)) {}
TweenLerpData::TweenLerpData(float start, float end, float duration, float delay)
    : TweenLerpData(TweenValues(start), TweenValues(end), duration, delay) {}
TweenLerpData::TweenLerpData(TweenValues start, TweenValues end, float duration, float delay)
    : TweenLerpData(start, end, TweenData(TweenType::To, Easing::Linear, duration, delay)) {}
TweenLerpData::TweenLerpData(platform::Vec2 start, platform::Vec2 end, float duration, float delay)
    : TweenLerpData(TweenValues(start), TweenValues(end), duration, delay) {}
TweenLerpData::TweenLerpData(float start, float end, std::shared_ptr<TimeData> timeData)
    : TweenLerpData(TweenValues(start), TweenValues(end), TweenData(std::move(timeData))) {}

// Start and end values are not touched, so an earlier Swap stays in effect.
void TweenLerpData::Replay() {
  m_phase = Phase::Delay;
  m_elapsed = 0.0f;
  m_length = m_tweenData.m_timeData->delay.GetRand();
}

void TweenLerpData::LeaveDelay(float dt) {
  m_elapsed += dt;
  // The comparison is strict: with a delay of 0.5 and steps of 0.3, the second update reaches 0.6
  // and leaves. A zero delay still takes one update with dt above 0.
  if (m_elapsed <= m_length) return;
  // The delay's overrun is discarded and nothing moves in this update.
  m_phase = Phase::Lerp;
  m_elapsed = 0.0f;
  // Drawn here and not in Replay, so each pass gets its own duration.
  m_length = m_tweenData.m_timeData->duration.GetRand();
}

void TweenLerpData::Swap() {
  for (std::size_t i = 0; i < m_start.size() && i < m_end.size(); ++i) std::swap(m_start[i], m_end[i]);
}

}  // namespace Kibero::Tween
