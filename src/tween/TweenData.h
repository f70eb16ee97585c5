#pragma once
// Easing and timing of one tween record. The TimeData is shared by everything built from the record.
#include <memory>

#include "tween/Easing.h"
#include "tween/TweenEnums.h"
#include "util/TimeData.h"

namespace Kibero::Tween {

struct TweenData {
  TweenData() : m_timeData(std::make_shared<TimeData>()) {}
  TweenData(TweenType tweenType, Easing easeType, std::shared_ptr<TimeData> timeData)
      : m_tweenType(tweenType), m_easeType(easeType), m_timeData(std::move(timeData)) {}
  TweenData(Easing easeType, std::shared_ptr<TimeData> timeData)
      : TweenData(TweenType::To, easeType, std::move(timeData)) {}
  explicit TweenData(std::shared_ptr<TimeData> timeData)
      : TweenData(TweenType::To, Easing::Linear, std::move(timeData)) {}
  // A record of its own TimeData with exactly this duration and delay.
  TweenData(TweenType tweenType, Easing easeType, float duration, float delay = 0.0f)
      : TweenData(tweenType, easeType, std::make_shared<TimeData>(duration, delay)) {}

  TweenType m_tweenType = TweenType::To;
  Easing m_easeType = Easing::Linear;
  std::shared_ptr<TimeData> m_timeData;
};

}  // namespace Kibero::Tween
