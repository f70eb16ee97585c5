/*
 * Keeps a list of tweens and starts selections of them by id. The Add overloads funnel into the
 * one taking a single ITween, which fills m_tweens; the play methods pick tweens, wrap them with a
 * callback in a TweenChunk and queue that on m_tweener, which Update then advances. Entries whose
 * reference yields null stay in the list, so each lookup tests the pointer before using it.
 */
#include "tween/CTweenChainer.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "tween/TweenIds.h"

namespace Kibero::Tween {

CTweenChainer& CTweenChainer::Add(const std::vector<platform::GameObject*>& gameObjects) {
  for (platform::GameObject* go : gameObjects) Add(go, false);
  return *this;
}

CTweenChainer& CTweenChainer::Add(platform::GameObject* gameObject, bool includeChildren) {
  if (!gameObject) return *this;
  if (includeChildren) return Add(platform::FindComponents<ITween>(gameObject, true));
  return Add(gameObject->GetComponents<ITween>());
}

CTweenChainer& CTweenChainer::Add(const std::vector<ITween*>& nodes) {
  for (ITween* node : nodes) Add(node);
  return *this;
}

// Setup runs on every call, even for a tween that is already registered; only the list entry is
// kept unique, so that PlayExistingAll does not put the same tween into a chunk twice.
CTweenChainer& CTweenChainer::Add(ITween* node) {
  if (!node) return *this;
  node->Setup();
  if (std::none_of(m_tweens.begin(), m_tweens.end(),
                   [node](const platform::Ref<ITween>& l) { return l == node; }))
    m_tweens.emplace_back(node);
  return *this;
}

void CTweenChainer::PlayOnly(const std::vector<ITween*>& tweens, OnCompleteCallback callback) {
  m_tweener.Add(TweenChunk(tweens, std::move(callback)));
}

bool CTweenChainer::PlayExistingTween(const std::vector<std::string_view>& tweenIds,
                                      OnCompleteCallback callback) {
  if (tweenIds.empty()) return false;
  std::vector<ITween*> found;
  for (ITween* t : Registry()) {
    // Tweens already running are left out: with "a" playing and "b" idle, a request for both
    // queues only "b". If nothing is left, the method returns false and the callback is dropped
    // without being called.
    if (t->IsPlaying()) continue;
    const bool match = std::any_of(tweenIds.begin(), tweenIds.end(),
                                   [&](std::string_view id) { return TweenIdEquals(t->TweenId(), id); });
    // Looping over tweens rather than ids adds a tween once even if several ids match it, and
    // keeps registration order.
    if (match) found.push_back(t);
  }
  if (found.empty()) return false;
  m_tweener.Add(TweenChunk(found, std::move(callback)));
  return true;
}

bool CTweenChainer::PlayExistingTween(std::string_view tweenId, OnCompleteCallback callback) {
  return PlayExistingTween(std::vector<std::string_view>{tweenId}, std::move(callback));
}

// Unlike PlayExistingTween, this does not filter out playing tweens, and it queues a chunk even
// when the registry is empty.
void CTweenChainer::PlayExistingAll(OnCompleteCallback callback) {
  m_tweener.Add(TweenChunk(Registry(), std::move(callback)));
}

std::vector<ITween*> CTweenChainer::Registry() const {
  std::vector<ITween*> out;
  for (const platform::Ref<ITween>& l : m_tweens)
    if (ITween* t = l.Get()) out.push_back(t);
  return out;
}

bool CTweenChainer::IsTweenPlaying(std::string_view id) const {
  return std::any_of(m_tweens.begin(), m_tweens.end(), [&](const platform::Ref<ITween>& l) {
    ITween* t = l.Get();
    return t && TweenIdEquals(t->TweenId(), id) && t->IsPlaying();
  });
}

bool CTweenChainer::IsTweensPlaying(const std::vector<std::string_view>& ids) const {
  return std::any_of(ids.begin(), ids.end(), [&](std::string_view id) { return IsTweenPlaying(id); });
}

// Ids need not be unique, since tweens built without one take their object's name; the earliest
// registered match wins here.
ITween* CTweenChainer::GetExistingTween(std::string_view id) const {
  for (const platform::Ref<ITween>& l : m_tweens)
    if (ITween* t = l.Get(); t && TweenIdEquals(t->TweenId(), id)) return t;
  return nullptr;
}

std::vector<ITween*> CTweenChainer::GetExistingTweens(std::string_view id) const {
  std::vector<ITween*> out;
  for (const platform::Ref<ITween>& l : m_tweens)
    if (ITween* t = l.Get(); t && TweenIdEquals(t->TweenId(), id)) out.push_back(t);
  return out;
}

}  // namespace Kibero::Tween
