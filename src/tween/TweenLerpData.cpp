#include "tween/TweenLerpData.h"

#include <algorithm>
#include <utility>

#include "tween/CEasings.h"

namespace Kibero::Tween {

TweenLerpData::TweenLerpData(TweenValues start, TweenValues end, TweenData tweenData)
    : m_start(start), m_end(end), m_tweenData(std::move(tweenData)) {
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

void TweenLerpData::Replay() {
  m_values = m_start;
  m_delayTimer.emplace(m_tweenData.m_timeData->delay.GetRand());
  m_lerpTimer.reset();
}

bool TweenLerpData::Lerping(float dt) {
  if (m_delayTimer) {
    if (m_delayTimer->UpdateTimer(dt)) return true;
    // The delay's overrun is discarded and nothing moves in this update.
    m_lerpTimer.emplace(m_tweenData.m_timeData->duration.GetRand());
    m_delayTimer.reset();
    return true;
  }
  if (!m_lerpTimer) return false;
  m_lerpTimer->UpdateTimer(dt);
  const float duration = m_lerpTimer->Data().Max;
  // A zero duration is complete at once (also for dt = 0, where elapsed / duration is 0 / 0).
  const float p = duration > 0.0f ? m_lerpTimer->GetCurrentTime() / duration : 2.0f;
  if (p > 1.0f) {
    m_lerpTimer.reset();
    return false;
  }
  Lerp(p);
  return true;
}

void TweenLerpData::Lerp(float p) {
  const float e = std::clamp(CEasings::GetEasing(p, m_tweenData.m_easeType), 0.0f, 1.0f);
  for (std::size_t i = 0; i < m_values.size(); ++i) m_values[i] = m_start[i] + e * (m_end[i] - m_start[i]);
}

void TweenLerpData::Swap() {
  for (std::size_t i = 0; i < m_start.size() && i < m_end.size(); ++i) std::swap(m_start[i], m_end[i]);
}

void TweenLerpData::Done() {
  m_lerpTimer.reset();
  m_delayTimer.reset();
  m_values = m_end;
}

}  // namespace Kibero::Tween
