#pragma once
// Pool of reusable objects keyed by string id: each id has a first-in first-out queue of idle
// objects; Get activates the oldest, Release puts it back at the end. Pooled components that are
// destroyed elsewhere drop out of the pool.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "effects/IPoolObject.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Kibero::Generic {

class KObjectPool {
 public:
  // Asked to refill the queue of an id that has run out; true means objects were added.
  std::function<bool(const std::string& id)> OnPoolEmpty;
  platform::Event<KObjectPool, IPoolObject*> OnReleased;

  void Add(IPoolObject* obj);
  IPoolObject* Get(const std::string& id);
  void Release(IPoolObject* obj);
  // Releases the first active object whose id matches by the standard comparison.
  bool TryRelease(const std::string& id);

  // The objects handed out and not released, oldest first.
  std::vector<IPoolObject*> ActiveObjects() const;
  std::size_t IdleCount(const std::string& id) const;

 private:
  using Link = platform::Ref<IPoolObject>;
  std::vector<Link> m_activeObjects;
  std::map<std::string, std::deque<Link>, std::less<>> _poolObjects;
};

}  // namespace Kibero::Generic
