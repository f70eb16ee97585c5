#include "tween/TweenChunk.h"

#include <algorithm>

#include "tween/TweenIds.h"

namespace Kibero::Tween {

TweenChunk::TweenChunk(const std::vector<ITween*>& tweens, OnCompleteCallback callback)
    : m_callback(std::move(callback)) {
  m_tweens.reserve(tweens.size());
  for (ITween* t : tweens) {
    if (t && std::find(m_tweens.begin(), m_tweens.end(), t) == m_tweens.end()) m_tweens.push_back(t);
  }
}

void TweenChunk::Start() {
  for (ITween* t : m_tweens) t->Play();
}

bool TweenChunk::UpdateChunk(float dt) {
  bool running = false;
  // By index: a tween's own callback may stop tweens of this chunk while it runs.
  for (std::size_t i = 0; i < m_tweens.size(); ++i) running |= m_tweens[i]->UpdateTween(dt);
  if (running) return true;
  if (m_callback) m_callback();
  return false;
}

void TweenChunk::FastForward() {
  for (ITween* t : m_tweens) t->FastForward();
}

void TweenChunk::Stop() {
  for (ITween* t : m_tweens) t->Stop();
}

void TweenChunk::Stop(std::string_view tweenId) {
  std::erase_if(m_tweens, [&](ITween* t) {
    if (!TweenIdEquals(t->TweenId(), tweenId)) return false;
    t->Stop();
    return true;
  });
}

}  // namespace Kibero::Tween
