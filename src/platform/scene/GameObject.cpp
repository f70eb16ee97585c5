/*
 * Keeps the object tree in order: which object owns which, where it sits among its siblings, and
 * whether it and its ancestors are active. A move takes the owning pointer out of one list through
 * World::Detach, puts it into another and then works out the active state of the branch again. A
 * change of that state goes down the tree and reaches components through the World, which calls
 * their handlers. Those handlers may change the tree, so the loops that call them go by index.
 */
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/base/Check.h"
#include "platform/scene/World.h"

namespace platform {

GameObject::GameObject(World* world, std::string name) : m_world(world), m_name(std::move(name)) {}

GameObject::~GameObject() {
  // An UpdateTree call may be in the middle of this object; the mark makes it return before it
  // reads the object again.
  if (m_world) m_world->ForgetUpdating(this);
  // children first, then components, so no component outlives the object it reads
  m_children.clear();
  m_components.clear();
}

std::string GameObject::Path() const {
  if (!m_parent) return m_name;
  return m_parent->Path() + "/" + m_name;
}

void GameObject::SetActive(bool active) {
  if (m_activeSelf == active) return;
  m_activeSelf = active;
  UpdateActiveInHierarchy(m_parent ? m_parent->m_activeInHierarchy : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  bool now = parentActive && m_activeSelf;
  // Children depend only on this result, so when it stays the same nothing below can change
  // either.
  if (now == m_activeInHierarchy) return;
  m_activeInHierarchy = now;
  for (std::size_t i = 0; i < m_components.size(); ++i) {
    Component* c = m_components[i].get();
    if (now)
      m_world->ComponentAdded(c);
    else
      m_world->DeactivateComponent(c);
  }
  if (!now) {
    for (auto& c : m_components) m_world->StopRoutinesOf(c.get());
  }
  for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->UpdateActiveInHierarchy(now);
}

void GameObject::SetParent(GameObject* parent, int index) {
  if (parent == m_parent && index < 0) return;
  if (!PEEKLET_CHECK(!parent || (parent != this && !parent->IsChildOf(this)), Path(),
                     fmt::format("SetParent to {} would make a cycle; pick a parent that is not this object "
                                 "or below it",
                                 parent ? parent->Path() : "")))
    return;
  std::unique_ptr<GameObject> self = m_world->Detach(this);
  m_parent = parent;
  auto& list = parent ? parent->m_children : m_world->RootList(false);
  if (!parent) {
    m_world->RootsChanging(this);
    // Detach picks the root list by this flag, so it is cleared only after the object has left its
    // old list.
    m_persistent = false;
  }
  // The index counts places after removal: with children A, B, C, moving A to index 2 of the same
  // parent gives B, C, A.
  std::size_t at =
      index < 0 ? list.size() : std::min<std::size_t>(static_cast<std::size_t>(index), list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
  // Detach took this count off the old ancestors; the new ones get it here, or the late walk would
  // skip the branch.
  if (parent) parent->AddLateUpdatersBelow(m_lateUpdatersBelow);
  UpdateActiveInHierarchy(parent ? parent->m_activeInHierarchy : true);
}

int GameObject::SiblingIndex() const {
  const auto& list = m_parent ? m_parent->m_children : m_world->RootList(m_persistent);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = m_parent ? m_parent->m_children : m_world->RootList(m_persistent);
  int cur = SiblingIndex();
  if (cur < 0) return;
  if (!m_parent) m_world->RootsChanging(this);
  std::unique_ptr<GameObject> self = std::move(list[static_cast<std::size_t>(cur)]);
  list.erase(list.begin() + cur);
  std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

// Each level takes the first child of that name not marked destroyed and never goes back to try a
// namesake. An empty path gives null, not this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : cur->m_children)
      if (c->m_name == part && !c->m_destroyRequested) {
        next = c.get();
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* p = m_parent; p; p = p->m_parent)
    if (p == ancestor) return true;
  return false;
}

// The owner is set and the component listed before OnAttached, which runs on inactive objects too;
// Awake waits until the object is active.
void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->m_owner = this;
  m_components.push_back(std::move(c));
  if (raw->m_lateUpdates) AddLateUpdatersBelow(1);
  raw->OnAttached();
  if (m_activeInHierarchy) m_world->ComponentAdded(raw);
}

void GameObject::RemoveComponent(Component* c) { m_world->Destroy(c); }

void GameObject::CollectAll(std::vector<GameObject*>& out) {
  out.push_back(this);
  for (auto& c : m_children) c->CollectAll(out);
}

}  // namespace platform
