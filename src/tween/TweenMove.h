/*
 * Scene component that moves its target through the records of m_moveData; the target type stays
 * RectTransform unless changed.
 */
#pragma once
#include "tween/CTweenMove.h"
#include "tween/TweenComponent.h"

namespace Kibero::Tween {

class TweenMove : public TweenComponent<CTweenMove> {
 public:
  std::vector<MoveData> m_moveData;

 protected:
  std::unique_ptr<CTweenMove> CreateTween(platform::GameObject* go) override {
    return std::make_unique<CTweenMove>(m_tweenData.m_id, m_type, go, m_moveData, m_loopData);
  }
};

}  // namespace Kibero::Tween
