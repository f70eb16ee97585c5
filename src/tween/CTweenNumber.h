#pragma once
#include "tween/CTweenBase.h"
#include "tween/TweenRecords.h"

namespace Kibero::Tween {

// Counts a text label from m_from to m_to, shown as whole numbers.
class CTweenNumber : public CTweenBase<TweenNumberData> {
 public:
  CTweenNumber(std::string id, TargetType type, platform::GameObject* go, NumberData data,
               LoopData loop = {});

  void Play() override;

  NumberData m_data;
};

}  // namespace Kibero::Tween
