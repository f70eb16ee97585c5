#include "platform/scene/Component.h"

#include <atomic>

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace platform {

component_type::Id component_type::NextId() {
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

}  // namespace platform
