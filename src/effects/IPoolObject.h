#pragma once
// An object that a KObjectPool hands out and takes back.
#include <string>

namespace Kibero::Generic {

class KObjectPool;

class IPoolObject {
 public:
  virtual ~IPoolObject() = default;
  virtual std::string ObjId() const = 0;
  virtual void InitPoolObject(KObjectPool* pool) = 0;
  virtual void OnActivated() = 0;
  virtual void OnReleased() = 0;
};

}  // namespace Kibero::Generic
