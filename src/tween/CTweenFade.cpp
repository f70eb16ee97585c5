/*
 * Builds fade tweens and plays them. The constructors delegate down to the last one, which stores
 * the records and the flip flag; those without an id use the object's name. Play optionally sets a
 * starting alpha, then lets PlayPath turn the records into nodes.
 */
#include "tween/CTweenFade.h"

namespace Kibero::Tween {

CTweenFade::CTweenFade(platform::GameObject* go, float alpha, float duration, TargetType type,
                       bool shouldFlipOnStart)
    : CTweenFade(DefaultTweenId(go), type, go, {FadeData(alpha, duration)}, LoopData(), shouldFlipOnStart) {}
CTweenFade::CTweenFade(platform::GameObject* go, float alpha, float duration, float delay, Easing ease,
                       TargetType type)
    : CTweenFade(DefaultTweenId(go), type, go, {FadeData(alpha, duration, ease, delay)}) {}
CTweenFade::CTweenFade(TargetType type, platform::GameObject* go, FadeData fadeData)
    : CTweenFade(DefaultTweenId(go), type, go, {std::move(fadeData)}) {}
CTweenFade::CTweenFade(std::string id, TargetType type, platform::GameObject* go,
                       std::vector<FadeData> fadeData, bool shouldFlipOnStart)
    : CTweenFade(std::move(id), type, go, std::move(fadeData), LoopData(), shouldFlipOnStart) {}
CTweenFade::CTweenFade(TargetType type, platform::GameObject* go, std::vector<FadeData> fadeData,
                       bool shouldFlipOnStart)
    : CTweenFade(DefaultTweenId(go), type, go, std::move(fadeData), LoopData(), shouldFlipOnStart) {}
CTweenFade::CTweenFade(std::string id, TargetType type, platform::GameObject* go,
                       std::vector<FadeData> fadeData, LoopData loop, bool shouldFlipOnStart)
    : CTweenBase(std::move(id), type, go, loop),
      m_data(std::move(fadeData)),
      m_shouldFlipOnStart(shouldFlipOnStart) {}

void CTweenFade::Play() {
  // This must come before PlayPath, which reads the target's live alpha as the first start. The
  // last record decides: alphas 0.5 then 1 start from 0, while a final alpha of 0.3 starts from 1.
  // SetValues writes to the target at once, so the jump precedes any delay. The empty test guards
  // back().
  if (m_shouldFlipOnStart && !m_data.empty()) {
    m_tween.SetValues(TweenValues(m_data.back().m_alpha >= 1.0f ? 0.0f : 1.0f));
  }
  PlayPath(m_data, [](const FadeData& r) { return TweenValues(r.m_alpha); });
}

}  // namespace Kibero::Tween
