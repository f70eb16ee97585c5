#pragma once
// Component helpers.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "util/GameObjectExt.h"

namespace Kibero {

class ComponentExt {
 public:
  using Component = platform::Component;
  using GameObject = platform::GameObject;

  // Both present and on the same object.
  static bool Same(const Component* c, const Component* other) {
    return c && other && c->gameObject() == other->gameObject();
  }
  template <typename T>
  static T* SetVisible(T* c, bool flag) {
    if (c) c->gameObject()->SetActive(flag);
    return c;
  }
  static platform::Vec3 WorldPos(const Component* c) { return c->transform().Position(); }
  static platform::Vec3 LocalPos(const Component* c) { return c->transform().LocalPosition(); }

  template <typename T>
  static T* Clone(const platform::Template& tmpl, GameObject* parent, const std::string& name = {}) {
    return GameObjectExt::Clone<T>(tmpl, parent, name);
  }
  // count clones of tmpl under the parent of the list's first element, each appended to l and
  // passed to onClone when given.
  template <typename T>
  static void CloneToParent(std::vector<T*>& l, const platform::Template& tmpl, int count,
                            const std::function<void(T*)>& onClone = nullptr) {
    if (l.empty() || !l.front()) return;
    GameObject* parent = l.front()->gameObject()->Parent();
    for (int i = 0; i < count; ++i) {
      T* clone = Clone<T>(tmpl, parent);
      if (!clone) continue;
      l.push_back(clone);
      if (onClone) onClone(clone);
    }
  }
  // A new empty object named objName under parent, with a new T.
  template <typename T>
  static T* CreateComponent(GameObject* parent, std::string objName) {
    GameObject* go = GameObjectExt::CreateGameObject(std::move(objName), parent);
    return go ? go->AddComponent<T>() : nullptr;
  }
  // Removes the component (at the end of the frame) and adds a new T to its object.
  template <typename T>
  static T* ReplaceWith(Component* component) {
    if (!component) return nullptr;
    GameObject* go = component->gameObject();
    go->RemoveComponent(component);
    return go->AddComponent<T>();
  }
  // The T components below obj's object, minus those on obj's own object.
  template <typename T>
  static std::vector<T*> GetComponentsWithoutSelf(const Component* obj, bool includeInactive = true) {
    std::vector<T*> out;
    if (!obj) return out;
    const GameObject* self = obj->gameObject();
    for (std::size_t i = 0; i < self->ChildCount(); ++i)
      platform::FindComponents<T>(self->Child(i), out, includeInactive);
    return out;
  }
  template <typename T>
  static void AddComponentsInChildren(std::vector<T*>& list, const GameObject* parent,
                                      const std::function<void(T*)>& onEachComponent = nullptr,
                                      bool includeInactive = true) {
    for (T* c : platform::FindComponents<T>(parent, includeInactive)) {
      if (onEachComponent) onEachComponent(c);
      list.push_back(c);
    }
  }
  // Walks up the ancestors of t while shouldRecursive(ancestor) is true.
  static void IterateParent(const Component* t, const std::function<bool(GameObject*)>& shouldRecursive) {
    if (!t || !shouldRecursive) return;
    for (GameObject* p = t->gameObject()->Parent(); p; p = p->Parent())
      if (!shouldRecursive(p)) return;
  }
};

}  // namespace Kibero
