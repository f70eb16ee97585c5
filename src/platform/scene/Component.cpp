/*
 * Connects a component to its object and world, and ticks the helpers bound to it. Routines and
 * activation are passed on to the world, while bound helpers are kept here in binding order.
 * transform, world and the routine calls need an owner.
 */
#include "platform/scene/Component.h"

#include <atomic>

#include "platform/base/Check.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace platform {

component_type::Id component_type::NextId() {
  // Starts at 1 because 0 marks a component without a type id.
  static std::atomic<Id> next{1};
  return next++;
}

Transform& Component::transform() const { return m_owner->transform(); }
World& Component::world() const { return m_owner->world(); }

bool Component::IsActiveAndEnabled() const { return m_enabled && m_owner && m_owner->ActiveInHierarchy(); }
bool Component::IsDestroyed() const { return !m_owner || m_owner->IsDestroyed(); }

void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  // The flag is already stored, but OnEnable or OnDisable must wait while the object is inactive
  // or Awake has not run.
  if (!m_owner || !m_owner->ActiveInHierarchy() || !m_awoken) return;
  if (enabled)
    world().ActivateComponent(this);
  else
    world().DeactivateComponent(this);
}

RoutineId Component::StartRoutine(Routine routine) {
  return world().StartRoutineFor(this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) { world().StopRoutine(id); }
void Component::StopAllRoutines() { world().StopRoutinesOf(this); }

void Component::AddBound(void* helper, void (*tick)(void*, float), const Liveness* watched) {
  for (const BoundHelper& b : m_bound)
    if (!PEEKLET_CHECK(b.helper != helper, m_owner ? m_owner->Path() : std::string(),
                       "a helper is bound once: bind it where it is made, not on every use"))
      return;
  // An empty weak pointer reads as expired, so the watched flag tells an unwatched helper from a
  // dead one.
  m_bound.push_back({helper, tick,
                     watched ? std::weak_ptr<const char>(*watched) : std::weak_ptr<const char>(),
                     watched != nullptr});
}

void Component::TickBound(float dt) {
  // This copy outlives the component, so it can be tested before any member is read after a tick.
  const std::weak_ptr<const char> alive = m_alive;
  // Goes by index because a tick may bind another helper and move the vector's storage.
  for (std::size_t i = 0; i < m_bound.size(); ++i) {
    if (m_bound[i].watched && m_bound[i].alive.expired()) continue;
    m_bound[i].tick(m_bound[i].helper, dt);
    // a tick may destroy, disable or deactivate the owner
    if (alive.expired() || !m_enabled || !m_owner || !m_owner->ActiveInHierarchy()) return;
  }
}

}  // namespace platform
