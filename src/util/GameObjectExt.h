/*
 * Creates, clones, searches and tears down scene objects without keeping state of its own. Both
 * building methods pass the parent check first and then work in the parent's world. The traversals
 * let the callback's return value steer how deep they go. The callback and destroy methods treat a
 * null object as nothing to do.
 */
#pragma once
// Scene-object helpers.
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Check.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace Kibero {

class GameObjectExt {
 public:
  using GameObject = platform::GameObject;

  static bool HasParent(const GameObject* parent, const std::string& name) {
    return PEEKLET_CHECK(parent, name,
                         "a clone or a new object needs a parent; build roots with World::CreateObject");
  }

  // Both present and the same object.
  static bool Same(const GameObject* g, const GameObject* other) { return g && other && g == other; }
  template <typename F>
  static void ExecOnActive(GameObject* g, F&& callback) {
    if (g && g->ActiveInHierarchy()) callback(g);
  }
  template <typename T>
  static bool HasComponent(const GameObject* g) {
    return g && g->GetComponent<T>() != nullptr;
  }
  template <typename T>
  static void DestroyComponent(GameObject* g) {
    if (!g) return;
    if (T* c = g->GetComponent<T>()) g->RemoveComponent(c);
  }
  // Destroys every child at once, last child first.
  static void DestroyChildren(GameObject* gameObject) {
    if (!gameObject) return;
    // The count is re-read after each destruction, so the loop ends only because DestroyImmediate
    // detaches the child before it returns; a deferred destroy would not do here.
    while (gameObject->ChildCount() > 0)
      gameObject->world().DestroyImmediate(gameObject->Child(gameObject->ChildCount() - 1));
  }
  // shouldRecursive(child) for each child in order; descends where it returns true.
  static void IterateChildren(GameObject* gameObject,
                              const std::function<bool(GameObject*)>& shouldRecursive) {
    if (!gameObject || !shouldRecursive) return;
    // The count is re-read each step, so a child appended during the walk is visited too.
    for (std::size_t i = 0; i < gameObject->ChildCount(); ++i) {
      GameObject* child = gameObject->Child(i);
      // Returning false prunes only what lies below child; its siblings are still visited.
      if (shouldRecursive(child)) IterateChildren(child, shouldRecursive);
    }
  }
  static void IterateSelfAndChildren(GameObject* g, const std::function<bool(GameObject*)>& shouldRecursive) {
    if (!g || !shouldRecursive) return;
    // The result for g itself is ignored, so its children are visited even when the callback
    // returns false.
    shouldRecursive(g);
    IterateChildren(g, shouldRecursive);
  }
  // Needs a parent (a root is made with World::CreateObject).
  static GameObject* CreateGameObject(std::string name, GameObject* parent) {
    if (!HasParent(parent, name)) return nullptr;
    return parent->world().CreateObject(std::move(name), parent);
  }
  template <typename T>
  static std::vector<T*> GetComponentsInChildrenWithCallback(
      const GameObject* go, bool includeInactive, const std::function<void(T*)>& eachComponent = nullptr) {
    std::vector<T*> out = platform::FindComponents<T>(go, includeInactive);
    // The list is complete before the first callback, so components added by a callback are not
    // visited.
    if (eachComponent)
      for (T* c : out) eachComponent(c);
    return out;
  }
  // Builds the template under parent (keeping its local placement), renames it when name is not
  // empty, and returns its T.
  template <typename T>
  static T* Clone(const platform::Template& tmpl, GameObject* parent, const std::string& name = {}) {
    if (!HasParent(parent, name) || !tmpl) return nullptr;
    GameObject* clone = parent->world().Instantiate(tmpl, parent);
    if (!clone) return nullptr;
    if (parent && clone->Parent() != parent) clone->SetParent(parent);
    if (!name.empty()) clone->SetName(name);
    // With T as GameObject the clone itself is the result. Otherwise null can also mean that the
    // clone was built but has no T.
    if constexpr (std::is_same_v<T, GameObject>)
      return clone;
    else
      return clone->GetComponent<T>();
  }
};

}  // namespace Kibero
