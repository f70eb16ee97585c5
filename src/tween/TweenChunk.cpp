/*
 * Runs a set of weakly held tweens as one unit: the constructor filters the list, Start plays it,
 * and UpdateChunk advances it until nothing runs. Destroyed tweens are skipped.
 */
#include "tween/TweenChunk.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "tween/TweenIds.h"

namespace Kibero::Tween {

TweenChunk::TweenChunk(const std::vector<ITween*>& tweens, OnCompleteCallback callback)
    : m_callback(std::move(callback)) {
  m_tweens.reserve(tweens.size());
  // Nulls and repeats are dropped: {a, null, a} keeps one a, which then advances by dt once per
  // update, not twice.
  for (ITween* t : tweens) {
    if (t && std::none_of(m_tweens.begin(), m_tweens.end(),
                          [t](const platform::Ref<ITween>& l) { return l == t; }))
      m_tweens.emplace_back(t);
  }
}

std::vector<ITween*> TweenChunk::Tweens() const {
  std::vector<ITween*> out;
  for (const platform::Ref<ITween>& l : m_tweens)
    if (ITween* t = l.Get()) out.push_back(t);
  return out;
}

void TweenChunk::Start() {
  for (const platform::Ref<ITween>& l : m_tweens)
    if (ITween* t = l.Get()) t->Play();
}

bool TweenChunk::UpdateChunk(float dt) {
  bool running = false;
  // By index: a tween's own callback may stop tweens of this chunk while it runs.
  for (std::size_t i = 0; i < m_tweens.size(); ++i)
    if (ITween* t = m_tweens[i].Get()) running |= t->UpdateTween(dt);
  if (running) return true;
  // Runs on each call that finds nothing running, also for an empty chunk, so the caller must drop
  // the chunk after false.
  if (m_callback) m_callback();
  return false;
}

void TweenChunk::FastForward() {
  for (const platform::Ref<ITween>& l : m_tweens)
    if (ITween* t = l.Get()) t->FastForward();
}

void TweenChunk::Stop() {
  for (const platform::Ref<ITween>& l : m_tweens)
    if (ITween* t = l.Get()) t->Stop();
}

void TweenChunk::Stop(std::string_view tweenId) {
  std::erase_if(m_tweens, [&](const platform::Ref<ITween>& l) {
    ITween* t = l.Get();
    // Links to destroyed tweens are removed along the way, whatever id was asked for.
    if (!t) return true;
    if (!TweenIdEquals(t->TweenId(), tweenId)) return false;
    t->Stop();
    return true;
  });
}

}  // namespace Kibero::Tween
