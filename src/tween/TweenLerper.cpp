#include "tween/TweenLerper.h"

#include <algorithm>

namespace Kibero::Tween {

TweenLerper::TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> nodes, LoopData loopData)
    : m_target(&target), m_nodes(std::move(nodes)), m_loopData(loopData) {
  Replay();
}

void TweenLerper::Replay() {
  m_curLoop = m_loopData.m_loopCount;
  m_delta = 1;
  m_target->CurIdx = 0;
  ReplayNodes();
}

void TweenLerper::ReplayNodes() {
  for (auto& node : m_nodes) node.Replay();
}

bool TweenLerper::NodeFinished() {
  SetDone();
  return ShouldLoop();
}

void TweenLerper::SetDone() {
  if (m_nodes.empty()) return;
  TweenLerpData& node = m_nodes[static_cast<std::size_t>(m_target->CurIdx)];
  node.Done();
  m_target->TargetData = node.Values();
}

bool TweenLerper::ShouldLoop() {
  const int count = static_cast<int>(m_nodes.size());
  const int finished = m_target->CurIdx;
  const int next = finished + m_delta;
  m_target->CurIdx = next;
  if (next >= 0 && next < count) return true;
  if (m_curLoop == 0) {
    m_target->CurIdx = std::clamp(next, 0, count - 1);
    return false;
  }
  if (m_loopData.m_loopType == Loop::Yoyo) {
    m_delta = -m_delta;
    m_target->CurIdx = finished;
    for (auto& node : m_nodes) node.Swap();
  } else {
    m_target->CurIdx = 0;
  }
  if (m_curLoop > 0) --m_curLoop;
  ReplayNodes();
  return true;
}

void TweenLerper::FastForward() {
  if (m_nodes.empty()) return;
  m_target->CurIdx = static_cast<int>(m_nodes.size()) - 1;
  SetDone();
}

}  // namespace Kibero::Tween
