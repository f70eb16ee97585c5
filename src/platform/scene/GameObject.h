#pragma once
// A node of the scene graph: name, active flag, parent, ordered children, components.
// An object owns its children and its components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace platform {

class World;

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  // The text used in log lines about this object.
  std::string DisplayText() const { return m_name; }
  // Slash-separated names from the root down to this object.
  std::string Path() const;

  bool ActiveSelf() const { return m_activeSelf; }
  bool ActiveInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool active);

  GameObject* Parent() const { return m_parent; }
  // Moves this object under parent (null: a root of its scene), last unless index is given.
  void SetParent(GameObject* parent, int index = -1);
  std::size_t ChildCount() const { return m_children.size(); }
  GameObject* Child(std::size_t i) const { return i < m_children.size() ? m_children[i].get() : nullptr; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  // Finds a descendant by a slash-separated path of names ("Panel/BtnPlay"), inactive included.
  GameObject* Find(std::string_view path) const;
  bool IsChildOf(const GameObject* ancestor) const;

  Transform& transform() { return m_transform; }
  const Transform& transform() const { return m_transform; }
  World& world() const { return *m_world; }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    owned->m_typeId = component_type::IdOf<T>();
    // a type that keeps Component's own empty Update or LateUpdate is not called for it
    owned->m_updates = !requires {
      requires std::is_same_v<decltype(&T::Update), void (Component::*)(float)>;
    };
    owned->m_lateUpdates = !requires {
      requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)(float)>;
    };
    Attach(std::move(owned));
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (auto& c : m_components)
      if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : m_components)
      if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->m_parent)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
  void RemoveComponent(Component* c);

  // Destroy is deferred to the end of the frame; the object reads as destroyed at once.
  bool IsDestroyed() const { return m_destroyRequested; }
  const Liveness& LivenessToken() const { return m_alive; }

 private:
  friend class World;
  friend class Component;
  GameObject(World* world, std::string name);

  void Attach(std::unique_ptr<Component> c);
  void UpdateActiveInHierarchy(bool parentActive);
  void CollectAll(std::vector<GameObject*>& out);

  World* m_world;
  std::string m_name;
  Transform m_transform{this};
  Owner<GameObject> m_parent = nullptr;
  // Components with a LateUpdate of their own on this object and below it: the late walk skips a
  // branch without any.
  int m_lateUpdatersBelow = 0;
  void AddLateUpdatersBelow(int n) {
    for (GameObject* o = this; o; o = o->m_parent) o->m_lateUpdatersBelow += n;
  }
  std::vector<std::unique_ptr<GameObject>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = true;
  bool m_destroyRequested = false;
  bool m_persistent = false;
  Liveness m_alive = std::make_shared<const char>('o');
};

// Every component of type T (a class or an interface) below root, root included, in hierarchy
// order (depth first, children in order). Inactive objects are included unless told otherwise.
template <typename T>
void FindComponents(const GameObject* root, std::vector<T*>& out, bool includeInactive = true) {
  if (!root || (!includeInactive && !root->ActiveInHierarchy())) return;
  for (auto& c : root->Components())
    if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
  for (std::size_t i = 0; i < root->ChildCount(); ++i) FindComponents(root->Child(i), out, includeInactive);
}
template <typename T>
std::vector<T*> FindComponents(const GameObject* root, bool includeInactive = true) {
  std::vector<T*> out;
  FindComponents(root, out, includeInactive);
  return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !m_activeInHierarchy) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& child : m_children)
    if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
  return m_owner->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return m_owner->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
  return m_owner->GetComponentInParent<T>();
}

}  // namespace platform
