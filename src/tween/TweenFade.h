/*
 * Scene component that drives its target's alpha through the records of m_fadeData. Setup builds
 * the tween from the fields, so they must be set before it.
 */
#pragma once
#include "tween/CTweenFade.h"
#include "tween/TweenComponent.h"

namespace Kibero::Tween {

class TweenFade : public TweenComponent<CTweenFade> {
 public:
  TweenFade() { m_type = TargetType::Image; }

  std::vector<FadeData> m_fadeData;
  bool m_shouldFlipOnStart = false;

 protected:
  std::unique_ptr<CTweenFade> CreateTween(platform::GameObject* go) override {
    return std::make_unique<CTweenFade>(m_tweenData.m_id, m_type, go, m_fadeData, m_loopData,
                                        m_shouldFlipOnStart);
  }
};

}  // namespace Kibero::Tween
