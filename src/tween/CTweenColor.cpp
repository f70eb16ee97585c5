/*
 * Builds colour tweens and plays them. The short constructor wraps its arguments in one To record
 * and delegates; Play passes the records to PlayPath, which starts from the target's live colour
 * and chains each record to the previous end.
 */
#include "tween/CTweenColor.h"

namespace Kibero::Tween {

CTweenColor::CTweenColor(platform::GameObject* go, platform::Color color, float duration, float delay,
                         Easing ease, TargetType type)
    : CTweenColor(DefaultTweenId(go), type, go,
                  {ColorData(color, TweenData(TweenType::To, ease, duration, delay))}) {}
CTweenColor::CTweenColor(std::string id, TargetType type, platform::GameObject* go,
                         std::vector<ColorData> data, LoopData loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(data)) {}

void CTweenColor::Play() {
  PlayPath(m_data, [](const ColorData& r) { return TweenValues(r.m_color); });
}

}  // namespace Kibero::Tween
