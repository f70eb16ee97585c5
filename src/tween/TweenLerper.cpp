/*
 * Walks the nodes in order, writing the playing one into the target record. When a node finishes,
 * its end values are written, then the next node, another pass or the end is chosen.
 */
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
  SetCurrent(0);
  ReplayNodes();
}

void TweenLerper::SetCurrent(int index) {
  m_target->CurIdx = index;
  // Points into m_nodes, so that vector must not grow or shrink afterwards.
  m_node = index >= 0 && index < static_cast<int>(m_nodes.size()) ? &m_nodes[static_cast<std::size_t>(index)]
                                                                  : nullptr;
}

void TweenLerper::ReplayNodes() {
  for (auto& node : m_nodes) node.Replay();
}

bool TweenLerper::NodeFinished() {
  SetDone();
  return ShouldLoop();
}

void TweenLerper::SetDone() {
  if (!m_node) return;
  m_node->Done();
  m_target->TargetData = m_node->End();
}

bool TweenLerper::ShouldLoop() {
  const int count = static_cast<int>(m_nodes.size());
  const int finished = m_target->CurIdx;
  const int next = finished + m_delta;
  if (next >= 0 && next < count) {
    SetCurrent(next);
    return true;
  }
  if (m_curLoop == 0) {
    // Clamping keeps CurIdx on a real node after the last pass: with 3 nodes, 3 becomes 2 and -1
    // becomes 0.
    SetCurrent(std::clamp(next, 0, count - 1));
    return false;
  }
  if (m_loopData.m_loopType == Loop::Yoyo) {
    // With 3 nodes and one extra pass the order is 0, 1, 2, 2, 1, 0, the second half with swapped
    // values.
    m_delta = -m_delta;
    SetCurrent(finished);
    for (auto& node : m_nodes) node.Swap();
  } else {
    SetCurrent(0);
  }
  if (m_curLoop > 0) --m_curLoop;
  ReplayNodes();
  return true;
}

void TweenLerper::FastForward() {
  if (m_nodes.empty()) return;
  SetCurrent(static_cast<int>(m_nodes.size()) - 1);
  SetDone();
}

}  // namespace Kibero::Tween
