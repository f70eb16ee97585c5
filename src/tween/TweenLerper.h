#pragma once
// Plays a sequence of lerp nodes into a target record and repeats them by a loop rule.
#include <vector>

#include "tween/LoopData.h"
#include "tween/TweenLerpData.h"
#include "tween/TweenTargetData.h"

namespace Kibero::Tween {

class TweenLerper {
 public:
  TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> nodes, LoopData loopData);
  TweenLerper(const TweenLerper&) = delete;
  TweenLerper& operator=(const TweenLerper&) = delete;

  // False once the last pass has finished.
  bool Lerping(float dt) {
    if (!m_node) return false;
    if (m_node->Lerping(dt, m_target->TargetData)) return true;
    return NodeFinished();
  }
  // The current node to its end values, copied into the target record.
  void SetDone();
  // Ends on the last node's end values.
  void FastForward();
  void Replay();

  const std::vector<TweenLerpData>& Nodes() const { return m_nodes; }

 private:
  bool ShouldLoop();
  // The playing node has just finished: its end values, then the next node or pass.
  bool NodeFinished();
  void ReplayNodes();
  // Moves to the node at index (also the target record's CurIdx).
  void SetCurrent(int index);

  // The node at the target record's CurIdx (none without nodes).
  TweenLerpData* m_node = nullptr;
  ITweenTargetData* m_target;
  std::vector<TweenLerpData> m_nodes;
  LoopData m_loopData;
  int m_curLoop = 0;
  int m_delta = 1;
};

}  // namespace Kibero::Tween
