/*
 * Declares the tween that scales an object through a list of records. The loop rule goes to the
 * base class and is applied to the whole path when Play starts it.
 */
#pragma once
#include "tween/CTweenBase.h"
#include "tween/TweenRecords.h"

namespace Kibero::Tween {

// Scales through the records (Image, RectTransform or Transform targets).
class CTweenScale : public CTweenBase<TweenScaleData> {
 public:
  CTweenScale(std::string id, platform::GameObject* go, platform::Vec2 scale, float duration,
              float delay = 0.0f, Easing ease = Easing::Linear, TargetType type = TargetType::RectTransform);
  CTweenScale(platform::GameObject* go, platform::Vec2 scale, float duration, float delay = 0.0f,
              Easing ease = Easing::Linear, TargetType type = TargetType::RectTransform);
  CTweenScale(TargetType type, platform::GameObject* go, ScaleData data, LoopData loop = {});
  CTweenScale(std::string id, TargetType type, platform::GameObject* go, std::vector<ScaleData> data,
              LoopData loop = {});

  void Play() override;

  // Must hold its records in playing order, because Play derives each start from the record before
  // it.
  std::vector<ScaleData> m_data;
};

}  // namespace Kibero::Tween
