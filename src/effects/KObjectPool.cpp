/*
 * Moves objects between idle queues, one per id, and a list of active ones. Get takes from a queue
 * and activates, while Release notifies the object and its listeners before queueing it again. The
 * links are weak, so destroyed objects are skipped or dropped along the way.
 */
#include "effects/KObjectPool.h"

#include <algorithm>

#include "util/StringExt.h"

namespace Kibero::Generic {

void KObjectPool::Add(IPoolObject* obj) {
  if (!obj) return;
  obj->InitPoolObject(this);
  _poolObjects[obj->ObjId()].emplace_back(obj);
}

IPoolObject* KObjectPool::Get(const std::string& id) {
  auto it = _poolObjects.find(id);
  // An id that was never added gives null without asking OnPoolEmpty; only a known id whose queue
  // is empty is refilled.
  if (it == _poolObjects.end()) return nullptr;
  if (it->second.empty()) {
    if (!OnPoolEmpty || !OnPoolEmpty(id)) return nullptr;
    // Looked up again because the callback may have changed the map, and its true result does not
    // prove that this id was refilled.
    it = _poolObjects.find(id);
    if (it == _poolObjects.end() || it->second.empty()) return nullptr;
  }
  auto& idle = it->second;
  while (!idle.empty() && !idle.front()) idle.pop_front();  // destroyed while idle
  if (idle.empty()) return nullptr;
  IPoolObject* obj = idle.front().Get();
  idle.pop_front();
  obj->OnActivated();
  m_activeObjects.emplace_back(obj);
  return obj;
}

void KObjectPool::Release(IPoolObject* obj) {
  if (!obj) return;
  auto it = std::find(m_activeObjects.begin(), m_activeObjects.end(), obj);
  // an idle object queued twice would be handed out twice
  if (it == m_activeObjects.end()) return;
  obj->OnReleased();
  // Listeners run while the object is still listed as active and not yet idle, so a Get made from
  // here cannot hand out this same object.
  OnReleased.Invoke(obj);
  // Also clears out links to objects destroyed while active.
  std::erase_if(m_activeObjects, [obj](const Link& l) { return l == obj || !l; });
  _poolObjects[obj->ObjId()].emplace_back(obj);
}

std::vector<IPoolObject*> KObjectPool::ActiveObjects() const {
  std::vector<IPoolObject*> out;
  for (const Link& l : m_activeObjects)
    if (IPoolObject* obj = l.Get()) out.push_back(obj);
  return out;
}

bool KObjectPool::TryRelease(const std::string& id) {
  for (const Link& l : m_activeObjects) {
    IPoolObject* obj = l.Get();
    if (obj && Kibero::StringExt::CompareStandard(obj->ObjId(), id)) {
      // Release erases from the list being walked, so the loop must not continue after it.
      Release(obj);
      return true;
    }
  }
  return false;
}

std::size_t KObjectPool::IdleCount(const std::string& id) const {
  auto it = _poolObjects.find(id);
  if (it == _poolObjects.end()) return 0;
  return static_cast<std::size_t>(
      std::count_if(it->second.begin(), it->second.end(), [](const Link& l) { return l.Get(); }));
}

}  // namespace Kibero::Generic
