#pragma once
// A component that keeps state in a file through the persisters' serializer.
#include "core/IDataSerializer.h"

namespace Kibero::Serialization {

class GamePersisters;

class IPersister {
 public:
  virtual ~IPersister() = default;
  virtual void Save(IDataSerializer& serializer) = 0;
  virtual void Reset(IDataSerializer& serializer) = 0;
  virtual void Init(IDataSerializer& serializer) = 0;
  virtual void StartPersister(GamePersisters& persisters) = 0;
};

template <typename T>
class IPersisterOf : public IPersister {};

}  // namespace Kibero::Serialization
