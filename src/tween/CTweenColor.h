#pragma once
#include "tween/CTweenBase.h"
#include "tween/TweenRecords.h"

namespace Kibero::Tween {

// Tints through the records' colours (Image, Text or SpriteRenderer targets).
class CTweenColor : public CTweenBase<TweenColorData> {
 public:
  CTweenColor(platform::GameObject* go, platform::Color color, float duration, float delay = 0.0f,
              Easing ease = Easing::Linear, TargetType type = TargetType::Image);
  CTweenColor(std::string id, TargetType type, platform::GameObject* go, std::vector<ColorData> data,
              LoopData loop = {});

  void Play() override;

  std::vector<ColorData> m_data;
};

}  // namespace Kibero::Tween
