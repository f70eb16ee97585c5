/*
 * Scene component that fades its target through the colors of m_colorData; Setup builds the tween,
 * and the target type starts as Image.
 */
#pragma once
#include "tween/CTweenColor.h"
#include "tween/TweenComponent.h"

namespace Kibero::Tween {

class TweenColor : public TweenComponent<CTweenColor> {
 public:
  TweenColor() { m_type = TargetType::Image; }

  std::vector<ColorData> m_colorData;

 protected:
  std::unique_ptr<CTweenColor> CreateTween(platform::GameObject* go) override {
    return std::make_unique<CTweenColor>(m_tweenData.m_id, m_type, go, m_colorData, m_loopData);
  }
};

}  // namespace Kibero::Tween
