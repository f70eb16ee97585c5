#pragma once
// Runs a list of chunks, all at once or one after another.
#include <memory>
#include <string_view>
#include <vector>

#include "tween/TweenChunk.h"
#include "tween/TweenerType.h"

namespace Kibero::Tween {

class TweenPlayer {
 public:
  explicit TweenPlayer(TweenerType type = TweenerType::Simultaneous) : m_type(type) {}

  TweenerType Type() const { return m_type; }
  int Count() const { return static_cast<int>(m_chunks.size()); }

  // Plays the chunk's tweens at once and appends it.
  void Add(TweenChunk chunk);
  // Returns whether any chunk is left.
  bool UpdateContainer(float dt);
  void FastForward();
  void Stop();
  void Remove(std::string_view tweenId);
  // Empties the list without stopping anything.
  void Clear() { m_chunks.clear(); }

 private:
  TweenerType m_type;
  // Shared so that a chunk survives a callback that empties the list while the chunk runs.
  std::vector<std::shared_ptr<TweenChunk>> m_chunks;
};

}  // namespace Kibero::Tween
