#pragma once
// A system that finds the IPersister components of its object and below, initialises them, and
// saves or resets them all on request.
#include <vector>

#include "core/IPersister.h"
#include "core/ISystem.h"
#include "core/JsonDataSerializer.h"
#include "platform/scene/Component.h"

namespace Kibero::Serialization {

class GamePersisters : public platform::Component, public Kibero::Core::ISystem {
 public:
  // Collects the persisters (inactive ones included, in hierarchy order), calls Init on each,
  // then StartPersister on each.
  void InitSystem() override;
  void StartSystem(Kibero::Core::KEngine&) override {}
  void UpdateSystem(float) override {}

  void SaveAll();
  void ResetPersisters();

  template <typename T>
  T* GetPersister() const {
    for (IPersister* p : m_persisters) {
      if (auto* t = dynamic_cast<T*>(p)) return t;
    }
    return nullptr;
  }

  IDataSerializer& Serializer() { return m_serializer; }

 private:
  std::vector<IPersister*> m_persisters;
  JsonDataSerializer m_serializer;
};

}  // namespace Kibero::Serialization
