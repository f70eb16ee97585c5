#pragma once
// A registry of tweens playable by id that feeds chunks to its player. The chainer does not own
// the tweens it holds; tween components destroyed meanwhile drop out.
#include <string_view>
#include <vector>

#include "tween/TweenPlayer.h"

namespace platform {
class GameObject;
}

namespace Kibero::Tween {

class CTweenChainer {
 public:
  CTweenChainer() : CTweenChainer(TweenerType::Simultaneous) {}
  explicit CTweenChainer(TweenerType type) : m_tweener(type) {}

  // Each tween added is set up, then registered once.
  CTweenChainer& Add(const std::vector<platform::GameObject*>& gameObjects);
  // The tween components of the object, and with includeChildren of all its descendants (inactive too).
  CTweenChainer& Add(platform::GameObject* gameObject, bool includeChildren);
  CTweenChainer& Add(const std::vector<ITween*>& nodes);
  CTweenChainer& Add(ITween* node);

  // A chunk of exactly these tweens, registered or not.
  void PlayOnly(const std::vector<ITween*>& tweens, OnCompleteCallback callback = {});
  // A chunk of the registered tweens with one of the ids that are not playing; false when none.
  bool PlayExistingTween(const std::vector<std::string_view>& tweenIds, OnCompleteCallback callback = {});
  bool PlayExistingTween(std::string_view tweenId, OnCompleteCallback callback = {});
  void PlayExistingAll(OnCompleteCallback callback = {});

  bool Update(float dt) { return m_tweener.UpdateContainer(dt); }
  void FastForward() { m_tweener.FastForward(); }
  void Stop() { m_tweener.Stop(); }
  void Clear() { m_tweener.Clear(); }
  bool IsPlaying() const { return m_tweener.Count() > 0; }

  bool IsTweenPlaying(std::string_view id) const;
  bool IsTweensPlaying(const std::vector<std::string_view>& ids) const;
  void StopTween(std::string_view id) { m_tweener.Remove(id); }
  ITween* GetExistingTween(std::string_view id) const;
  std::vector<ITween*> GetExistingTweens(std::string_view id) const;

  TweenPlayer& Player() { return m_tweener; }
  // The registered tweens still alive.
  std::vector<ITween*> Registry() const;

 private:
  TweenPlayer m_tweener;
  std::vector<platform::Ref<ITween>> m_tweens;
};

}  // namespace Kibero::Tween
