/*
 * Builds move tweens and plays them. The constructors reduce their arguments to a list of MoveData
 * and end in the last one, so a single point is simply a path of one record.
 */
#include "tween/CTweenMove.h"

namespace Kibero::Tween {

CTweenMove::CTweenMove(std::string id, platform::GameObject* go, platform::Vec2 pos, float duration,
                       Easing ease, TargetType type)
    : CTweenMove(std::move(id), type, go, {MoveData(pos, duration, TweenType::To, ease)}) {}
CTweenMove::CTweenMove(platform::GameObject* go, platform::Vec2 pos, RangeData range, Easing ease,
                       TargetType type)
    : CTweenMove(DefaultTweenId(go), type, go, {MoveData(pos, range, TweenType::To, ease)}) {}
CTweenMove::CTweenMove(platform::GameObject* go, platform::Vec2 pos, float duration, Easing ease,
                       TargetType type)
    : CTweenMove(DefaultTweenId(go), go, pos, duration, ease, type) {}
CTweenMove::CTweenMove(platform::GameObject* go, std::vector<MoveData> moves, TargetType type)
    : CTweenMove(DefaultTweenId(go), type, go, std::move(moves)) {}
CTweenMove::CTweenMove(TargetType type, platform::GameObject* go, MoveData moveData)
    : CTweenMove(DefaultTweenId(go), type, go, {std::move(moveData)}) {}
CTweenMove::CTweenMove(std::string id, TargetType type, platform::GameObject* go,
                       std::vector<MoveData> moveData, LoopData loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(moveData)) {}

// The first node starts at the target's live position. From (10, 0), a To record of (50, 0)
// followed by a By record of (0, 20) gives the nodes (10, 0) to (50, 0) and (50, 0) to (50, 20).
void CTweenMove::Play() {
  PlayPath(m_data, [](const MoveData& r) { return TweenValues(r.m_pos); });
}

}  // namespace Kibero::Tween
