/*
 * Scene component that scales its target through the x and y pairs of m_scaleData; Setup builds
 * the tween.
 */
#pragma once
#include "tween/CTweenScale.h"
#include "tween/TweenComponent.h"

namespace Kibero::Tween {

class TweenScale : public TweenComponent<CTweenScale> {
 public:
  std::vector<ScaleData> m_scaleData;

 protected:
  std::unique_ptr<CTweenScale> CreateTween(platform::GameObject* go) override {
    return std::make_unique<CTweenScale>(m_tweenData.m_id, m_type, go, m_scaleData, m_loopData);
  }
};

}  // namespace Kibero::Tween
