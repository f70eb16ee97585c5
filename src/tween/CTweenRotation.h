/*
 * Declares the tween that turns an object through a list of angles. Play builds the nodes from
 * m_data and the live angle, and the inherited UpdateTween advances them.
 */
#pragma once
#include "tween/CTweenBase.h"
#include "tween/TweenRecords.h"

namespace Kibero::Tween {

// Turns through the records' angles in degrees (Image or RectTransform targets).
class CTweenRotation : public CTweenBase<TweenRotationData> {
 public:
  CTweenRotation(TargetType type, platform::GameObject* go, RotationData data);
  CTweenRotation(platform::GameObject* go, float rotation, float duration, Easing ease = Easing::Linear,
                 TargetType type = TargetType::RectTransform);
  CTweenRotation(std::string id, TargetType type, platform::GameObject* go, RotationData data);
  CTweenRotation(std::string id, TargetType type, platform::GameObject* go, std::vector<RotationData> data,
                 LoopData loop = {});

  void Play() override;

  // Read when Play builds its nodes, so a change here takes effect at the next Play.
  std::vector<RotationData> m_data;
};

}  // namespace Kibero::Tween
