/*
 * Scene component that turns its target through the angles of m_rotationData, in degrees; Setup
 * builds the tween from the fields.
 */
#pragma once
#include "tween/CTweenRotation.h"
#include "tween/TweenComponent.h"

namespace Kibero::Tween {

class TweenRotation : public TweenComponent<CTweenRotation> {
 public:
  std::vector<RotationData> m_rotationData;

 protected:
  std::unique_ptr<CTweenRotation> CreateTween(platform::GameObject* go) override {
    return std::make_unique<CTweenRotation>(m_tweenData.m_id, m_type, go, m_rotationData, m_loopData);
  }
};

}  // namespace Kibero::Tween
