/*
 * Collects the persister components once, then forwards every init, save and reset to them in that
 * order with one shared serializer.
 */
#include "core/GamePersisters.h"

#include "platform/scene/GameObject.h"

namespace Kibero::Serialization {

void GamePersisters::InitSystem() {
  m_persisters = platform::FindComponents<IPersister>(gameObject(), true);
  for (IPersister* p : m_persisters) p->Init(m_serializer);
  // This is a second pass so that a persister can rely on the others having had Init.
  for (IPersister* p : m_persisters) p->StartPersister(*this);
}

void GamePersisters::SaveAll() {
  for (IPersister* p : m_persisters) p->Save(m_serializer);
}

void GamePersisters::ResetPersisters() {
  for (IPersister* p : m_persisters) p->Reset(m_serializer);
}

}  // namespace Kibero::Serialization
