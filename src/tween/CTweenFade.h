#pragma once
#include "tween/CTweenBase.h"
#include "tween/TweenRecords.h"

namespace Kibero::Tween {

// Fades through the records' alphas (Image, CanvasGroup, Text or SpriteRenderer targets). With
// flip on start a fade to 1 starts from 0 and a fade to 0 starts from 1.
class CTweenFade : public CTweenBase<TweenFadeData> {
 public:
  CTweenFade(platform::GameObject* go, float alpha, float duration, TargetType type = TargetType::Image,
             bool shouldFlipOnStart = false);
  CTweenFade(platform::GameObject* go, float alpha, float duration, float delay, Easing ease = Easing::Linear,
             TargetType type = TargetType::Image);
  CTweenFade(TargetType type, platform::GameObject* go, FadeData fadeData);
  CTweenFade(std::string id, TargetType type, platform::GameObject* go, std::vector<FadeData> fadeData,
             bool shouldFlipOnStart = false);
  CTweenFade(TargetType type, platform::GameObject* go, std::vector<FadeData> fadeData,
             bool shouldFlipOnStart = false);
  CTweenFade(std::string id, TargetType type, platform::GameObject* go, std::vector<FadeData> fadeData,
             LoopData loop, bool shouldFlipOnStart = false);

  void Play() override;

  std::vector<FadeData> m_data;
  bool m_shouldFlipOnStart = false;
};

}  // namespace Kibero::Tween
