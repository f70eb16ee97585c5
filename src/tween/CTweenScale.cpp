/*
 * Builds scale tweens and plays them. The constructors that take a scale and timing pack them into
 * one ScaleData, and all end in the last constructor, which stores the list.
 */
#include "tween/CTweenScale.h"

namespace Kibero::Tween {

CTweenScale::CTweenScale(std::string id, platform::GameObject* go, platform::Vec2 scale, float duration,
                         float delay, Easing ease, TargetType type)
    : CTweenScale(std::move(id), type, go, {ScaleData(scale, duration, ease, delay)}) {}
CTweenScale::CTweenScale(platform::GameObject* go, platform::Vec2 scale, float duration, float delay,
                         Easing ease, TargetType type)
    : CTweenScale(DefaultTweenId(go), go, scale, duration, delay, ease, type) {}
CTweenScale::CTweenScale(TargetType type, platform::GameObject* go, ScaleData data, LoopData loop)
    : CTweenScale(DefaultTweenId(go), type, go, {std::move(data)}, loop) {}
CTweenScale::CTweenScale(std::string id, TargetType type, platform::GameObject* go,
                         std::vector<ScaleData> data, LoopData loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(data)) {}

// Each record starts where the previous one ended, the first at the live scale. A By record adds
// to the scale and does not multiply it: By 0.5 from 2 ends at 2.5.
void CTweenScale::Play() {
  PlayPath(m_data, [](const ScaleData& r) { return TweenValues(r.m_scale); });
}

}  // namespace Kibero::Tween
