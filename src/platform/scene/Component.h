#pragma once
// Behaviour attached to a scene object. Lifecycle: Awake when created (deferred to the end of the
// template or scene being built), OnEnable/OnDisable as the object becomes active or inactive,
// Start before the first Update, Update and LateUpdate every frame while active and enabled,
// OnDestroy when destroyed (at the end of the frame). Per-frame helpers the component owns are
// bound to it with Bind and ticked right after its Update.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/Subscription.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {

class GameObject;
class Transform;
class World;

using RoutineId = std::uint64_t;

// How a bound helper is ticked: the TickHelper(helper, dt) declared beside its type when there is
// one (found by argument-dependent lookup: a screen manager, a tween, an interpolation), else its
// Update(dt).
template <typename H>
void TickBoundHelper(H& helper, float dt) {
  if constexpr (requires { TickHelper(helper, dt); })
    TickHelper(helper, dt);
  else
    helper.Update(dt);
}

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject* gameObject() const { return m_owner; }
  Transform& transform() const;
  World& world() const;

  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const;

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

  // Routines die with their owner: on destroy and when the owner's object is deactivated.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Subscribes fn to an event (or observable) for as long as this component lives: the
  // subscription ends when the component is destroyed, or earlier with the event.
  template <typename E, typename F>
  void Listen(E& event, F&& fn) {
    std::erase_if(m_subscriptions, [](const Subscription& s) { return !s.Active(); });
    m_subscriptions.push_back(event.Subscribe(std::forward<F>(fn)));
  }
  const Liveness& LivenessToken() const { return m_alive; }
  // Binds a per-frame helper this component owns (a tween, a chainer, an animation, the screen
  // manager of a controller, a part whose Update* contract it runs): the world ticks it in its update phase
  // right after this component's Update, in binding order, for as long as the component updates (started,
  // enabled, active); it stops with the component. A helper held in a unique_ptr, a shared_ptr or a Ref is
  // ticked while it holds one; a bound component while it lives. Bind each helper once, where the component
  // makes it or takes it.
  template <typename H>
  void Bind(H& helper) {
    const Liveness* watched = nullptr;
    if constexpr (std::is_base_of_v<Component, H>) watched = &static_cast<Component&>(helper).LivenessToken();
    AddBound(
        &helper, [](void* h, float dt) { TickBoundHelper(*static_cast<H*>(h), dt); }, watched);
  }
  template <typename H>
  void Bind(std::unique_ptr<H>& helper) {
    AddBound(&helper, [](void* h, float dt) {
      if (auto& p = *static_cast<std::unique_ptr<H>*>(h)) TickBoundHelper(*p, dt);
    });
  }
  template <typename H>
  void Bind(Ref<H>& helper) {
    AddBound(&helper, [](void* h, float dt) {
      if (H* p = static_cast<Ref<H>*>(h)->Get()) TickBoundHelper(*p, dt);
    });
  }
  // A shared helper is ticked through a copy of its holder, so that it may drop itself as it ends.
  template <typename H>
  void Bind(std::shared_ptr<H>& helper) {
    AddBound(&helper, [](void* h, float dt) {
      if (std::shared_ptr<H> p = *static_cast<std::shared_ptr<H>*>(h)) TickBoundHelper(*p, dt);
    });
  }
  // As Bind, and the holder lets the helper go once it reports IsDone() after a tick.
  template <typename H>
  void BindUntilDone(std::unique_ptr<H>& helper) {
    AddBound(&helper, [](void* h, float dt) {
      auto& p = *static_cast<std::unique_ptr<H>*>(h);
      if (!p) return;
      TickBoundHelper(*p, dt);
      if (p && p->IsDone()) p.reset();
    });
  }
  // The id of this component's own type (0 for one not added to an object).
  component_type::Id TypeId() const { return m_typeId; }

 protected:
  // Runs as soon as the component is attached to its object, before Awake; for components that
  // must hook into the object at once (a UI rectangle into its transform).
  virtual void OnAttached() {}
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float /*dt*/) {}
  virtual void LateUpdate(float /*dt*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;

  struct BoundHelper {
    void* helper;
    void (*tick)(void*, float);
    std::weak_ptr<const char> alive;  // a bound component: skipped once it is gone
    bool watched;
  };

  void AddBound(void* helper, void (*tick)(void*, float), const Liveness* watched = nullptr);
  void TickBound(float dt);

  Owner<GameObject> m_owner = nullptr;
  component_type::Id m_typeId = 0;
  Liveness m_alive = std::make_shared<const char>('c');
  std::vector<Subscription> m_subscriptions;
  std::vector<BoundHelper> m_bound;
  bool m_enabled = true;
  bool m_awoken = false;
  bool m_started = false;
  bool m_enabledCalled = false;  // OnEnable ran and OnDisable has not
  bool m_updates = true;         // false: its type keeps the empty Update (known when added by type)
  bool m_lateUpdates = true;
};

// c as a T (a class or an interface it derives from), or null: what dynamic_cast<T*>(c) gives.
template <typename T>
T* ComponentCast(Component* c) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return c;
  } else {
    if (!c) return nullptr;
    const component_type::Id id = c->TypeId();
    if (id == 0) return dynamic_cast<T*>(c);
    const auto& offsets = component_type::Offsets<T>();
    const std::int32_t offset = id < offsets.size() ? offsets[id] : component_type::kUnknown;
    if (offset == component_type::kNotThere) return nullptr;
    if (offset == component_type::kUnknown) return component_type::Learn<T>(c, id);
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
  }
}

}  // namespace platform
