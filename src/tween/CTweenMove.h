/*
 * Declares the tween that takes an object through a list of points. Constructing it only stores
 * the records; movement needs Play and then regular UpdateTween calls from the base class.
 */
#pragma once
#include "tween/CTweenBase.h"
#include "tween/TweenRecords.h"

namespace Kibero::Tween {

// Moves along the records' points (Image, RectTransform or Transform targets).
class CTweenMove : public CTweenBase<TweenMoveData> {
 public:
  CTweenMove(std::string id, platform::GameObject* go, platform::Vec2 pos, float duration,
             Easing ease = Easing::Linear, TargetType type = TargetType::RectTransform);
  CTweenMove(platform::GameObject* go, platform::Vec2 pos, RangeData range, Easing ease = Easing::Linear,
             TargetType type = TargetType::RectTransform);
  CTweenMove(platform::GameObject* go, platform::Vec2 pos, float duration, Easing ease = Easing::Linear,
             TargetType type = TargetType::RectTransform);
  CTweenMove(platform::GameObject* go, std::vector<MoveData> moves,
             TargetType type = TargetType::RectTransform);
  CTweenMove(TargetType type, platform::GameObject* go, MoveData moveData);
  CTweenMove(std::string id, TargetType type, platform::GameObject* go, std::vector<MoveData> moveData,
             LoopData loop = {});

  // Reads the live position again on each call, so a replay starts from wherever the object is
  // then, and By records add to that point.
  void Play() override;

  std::vector<MoveData> m_data;
};

}  // namespace Kibero::Tween
