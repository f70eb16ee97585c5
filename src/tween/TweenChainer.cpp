/*
 * Owns the chainer from Start on and forwards calls to it; before Start they do nothing.
 */
#include "tween/TweenChainer.h"

namespace Kibero::Tween {

void TweenChainer::Start() {
  m_tweener = std::make_unique<CTweenChainer>(m_tweenerType);
  m_tweener->Add(gameObject(), true);
  Replay();
}

void TweenChainer::Update(float dt) {
  if (m_tweener) m_tweener->Player().UpdateContainer(dt);
}

void TweenChainer::Play(std::string_view tweenId) {
  if (m_tweener) m_tweener->PlayExistingTween(tweenId);
}

void TweenChainer::Stop() {
  if (m_tweener) m_tweener->Stop();
}

void TweenChainer::FastForward() {
  if (m_tweener) m_tweener->FastForward();
}

void TweenChainer::Replay() {
  if (!m_tweener) return;
  // Tweens still playing are brought to their end first, so the ids below begin from a settled
  // state.
  FastForward();
  std::vector<std::string_view> ids(m_playOnAwake.begin(), m_playOnAwake.end());
  m_tweener->PlayExistingTween(ids);
}

}  // namespace Kibero::Tween
