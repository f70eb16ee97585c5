/*
 * Scene component that runs a number from m_from to m_to of one record, by default on a Text.
 */
#pragma once
#include "tween/CTweenNumber.h"
#include "tween/TweenComponent.h"

namespace Kibero::Tween {

class TweenNumber : public TweenComponent<CTweenNumber> {
 public:
  TweenNumber() { m_type = TargetType::Text; }

  NumberData m_numData;

 protected:
  std::unique_ptr<CTweenNumber> CreateTween(platform::GameObject* go) override {
    return std::make_unique<CTweenNumber>(m_tweenData.m_id, m_type, go, m_numData, m_loopData);
  }
};

}  // namespace Kibero::Tween
