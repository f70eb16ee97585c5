/*
 * Plays one node from m_from to m_to, so the start comes from the record and not, as with
 * PlayPath, from the live value.
 */
#include "tween/CTweenNumber.h"

namespace Kibero::Tween {

CTweenNumber::CTweenNumber(std::string id, TargetType type, platform::GameObject* go, NumberData data,
                           LoopData loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(data)) {}

void CTweenNumber::Play() {
  m_tween.Play(TweenLerpData(m_data.m_from, m_data.m_to,
                             TweenData(TweenType::To, m_data.m_easeType, m_data.m_timeData)),
               m_loop);
}

}  // namespace Kibero::Tween
