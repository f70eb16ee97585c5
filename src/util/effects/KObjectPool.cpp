/*
 * Hands out idle objects by id, longest idle first, and tracks those in use until Release puts
 * them back in their queue.
 */
#include "util/effects/KObjectPool.h"

#include <algorithm>

#include "util/StringExt.h"

namespace Kibero::Generic {

void KObjectPool::Add(IPoolObject* obj) {
  if (!obj) return;
  obj->InitPoolObject(this);
  _poolObjects[obj->ObjId()].push_back(obj);
}

IPoolObject* KObjectPool::Get(const std::string& id) {
  auto it = _poolObjects.find(id);
  // An id that was never added fails without asking OnPoolEmpty.
  if (it == _poolObjects.end()) return nullptr;
  if (it->second.empty()) {
    if (!OnPoolEmpty || !OnPoolEmpty(id)) return nullptr;
    // The callback may have added objects and changed the map, so the search is repeated.
    it = _poolObjects.find(id);
    if (it == _poolObjects.end() || it->second.empty()) return nullptr;
  }
  IPoolObject* obj = it->second.front();
  it->second.pop_front();
  obj->OnActivated();
  m_activeObjects.push_back(obj);
  return obj;
}

void KObjectPool::Release(IPoolObject* obj) {
  if (!obj) return;
  auto it = std::find(m_activeObjects.begin(), m_activeObjects.end(), obj);
  // an idle object queued twice would be handed out twice
  if (it == m_activeObjects.end()) return;
  obj->OnReleased();
  OnReleased.Invoke(obj);
  // Erased by value, as the callbacks above may have invalidated the iterator.
  std::erase(m_activeObjects, obj);
  _poolObjects[obj->ObjId()].push_back(obj);
}

bool KObjectPool::TryRelease(const std::string& id) {
  for (IPoolObject* obj : m_activeObjects) {
    if (Kibero::StringExt::CompareStandard(obj->ObjId(), id)) {
      // Release changes the list being looped over, so the loop must end here.
      Release(obj);
      return true;
    }
  }
  return false;
}

std::size_t KObjectPool::IdleCount(const std::string& id) const {
  auto it = _poolObjects.find(id);
  return it == _poolObjects.end() ? 0 : it->second.size();
}

}  // namespace Kibero::Generic
