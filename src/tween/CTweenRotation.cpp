/*
 * Builds rotation tweens and plays them. Single records are wrapped in a vector for the last
 * constructor, and Play gives PlayPath an extra function that adjusts each node's start angle.
 */
#include "tween/CTweenRotation.h"

namespace Kibero::Tween {

CTweenRotation::CTweenRotation(TargetType type, platform::GameObject* go, RotationData data)
    : CTweenRotation(DefaultTweenId(go), type, go, std::move(data)) {}
CTweenRotation::CTweenRotation(platform::GameObject* go, float rotation, float duration, Easing ease,
                               TargetType type)
    : CTweenRotation(DefaultTweenId(go), type, go, RotationData(rotation, duration, ease)) {}
CTweenRotation::CTweenRotation(std::string id, TargetType type, platform::GameObject* go, RotationData data)
    : CTweenRotation(std::move(id), type, go, std::vector<RotationData>{std::move(data)}) {}
CTweenRotation::CTweenRotation(std::string id, TargetType type, platform::GameObject* go,
                               std::vector<RotationData> data, LoopData loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(data)) {}

void CTweenRotation::Play() {
  PlayPath(
      m_data, [](const RotationData& r) { return TweenValues(r.m_rotation); },
      [](TweenValues start) {
        // A start above 180 is shifted to its negative equivalent: with the target at 350 and a To
        // record of 0, the node runs from -10 up to 0 instead of down through 350 degrees. Exactly
        // 180 is kept.
        if (start.At(0) > 180.0f) start[0] -= 360.0f;
        return start;
      });
}

}  // namespace Kibero::Tween
