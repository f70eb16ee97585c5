/*
 * Shows a requested number of clones and hides the rest for reuse. Activate grows the list through
 * Add and Clone, then walks over the items to fill and switch them; items are not removed here, so
 * an index keeps its clone.
 */
#pragma once
// A grow-only list of clones of one template, activated by count.
#include <functional>
#include <vector>

#include "platform/base/Check.h"
#include "platform/scene/Ref.h"
#include "platform/scene/World.h"

namespace Kibero {

struct GameObjectListConfig {
  platform::Ref<platform::GameObject> root;
  platform::Template templ;

  // A clone of the template under root, as its component T (searched in the clone's subtree).
  template <typename T>
  T* Clone() const {
    if (!PEEKLET_CHECK(root, "", "a game object list needs a root to clone its template under"))
      return nullptr;
    platform::GameObject* go = root->world().Instantiate(templ, root.Get());
    return go ? go->GetComponentInChildren<T>(true) : nullptr;
  }
};

template <typename T>
class GameObjectList {
 public:
  using InitCallback = std::function<void(T*, int idx)>;
  using ActivateCallback = std::function<void(T*, int idx, bool isNew)>;

  explicit GameObjectList(GameObjectListConfig config) : _config(std::move(config)) {}

  T* Add() {
    T* t = _config.template Clone<T>();
    // A failed clone is stored as null too. The loop in Activate relies on this growth to end, and
    // users of Items must expect null entries.
    Items.push_back(t);
    return t;
  }
  void AddRange(int count, const InitCallback& callback = {}) {
    for (int i = 0; i < count; ++i) {
      T* t = Add();
      // The index counts from 0 within this call, whatever the list already held.
      if (callback) callback(t, i);
    }
  }
  void Activate(int count, const ActivateCallback& callback = {}) {
    // With 2 items and a count of 4, items 2 and 3 are reported as new. A later count of 1 hides
    // items 1 to 3 but keeps them.
    const int before = static_cast<int>(Items.size());
    while (static_cast<int>(Items.size()) < count) Add();
    for (int i = 0; i < static_cast<int>(Items.size()); ++i) {
      T* item = Items[i];
      // Runs before SetActive, so an item can be filled in before it is shown; it may be passed
      // null.
      if (i < count && callback) callback(item, i, i >= before);
      if (item) item->gameObject()->SetActive(i < count);
    }
  }

  std::vector<T*> Items;

 private:
  GameObjectListConfig _config;
};

}  // namespace Kibero
