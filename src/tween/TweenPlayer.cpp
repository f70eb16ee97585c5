/*
 * Keeps chunks alive and updates them until they finish, either side by side or only the first
 * unfinished one. Chunks leave the list when done, fast-forwarded or stopped.
 */
#include "tween/TweenPlayer.h"

#include <algorithm>

namespace Kibero::Tween {

void TweenPlayer::Add(TweenChunk chunk) {
  auto owned = std::make_shared<TweenChunk>(std::move(chunk));
  owned->Start();
  m_chunks.push_back(std::move(owned));
}

bool TweenPlayer::UpdateContainer(float dt) {
  std::size_t index = 0;
  while (index < m_chunks.size()) {
    std::shared_ptr<TweenChunk> chunk = m_chunks[index];
    if (chunk->UpdateChunk(dt)) {
      // Later chunks wait without being updated, though Add has already played their tweens. A
      // chunk that finishes lets the next one run in this same update.
      if (m_type == TweenerType::StepByStep) break;
      ++index;
      continue;
    }
    // The callback may have changed the list: remove the finished chunk wherever it is now.
    if (index < m_chunks.size() && m_chunks[index] == chunk) {
      m_chunks.erase(m_chunks.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
      auto it = std::find(m_chunks.begin(), m_chunks.end(), chunk);
      if (it != m_chunks.end()) {
        index = static_cast<std::size_t>(it - m_chunks.begin());
        m_chunks.erase(it);
      }
    }
  }
  return !m_chunks.empty();
}

void TweenPlayer::FastForward() {
  while (!m_chunks.empty()) {
    std::shared_ptr<TweenChunk> chunk = m_chunks.front();
    // Removed before its tweens are touched, so a callback that reaches this player no longer
    // finds it.
    m_chunks.erase(m_chunks.begin());
    chunk->FastForward();
  }
}

void TweenPlayer::Stop() {
  while (!m_chunks.empty()) {
    std::shared_ptr<TweenChunk> chunk = m_chunks.front();
    m_chunks.erase(m_chunks.begin());
    chunk->Stop();
  }
}

void TweenPlayer::Remove(std::string_view tweenId) {
  // An emptied chunk stays listed; when next updated it counts as finished and runs its callback.
  for (auto& chunk : m_chunks) chunk->Stop(tweenId);
}

}  // namespace Kibero::Tween
