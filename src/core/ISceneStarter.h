#pragma once
// What a scene controller sees of its scene: the engine, the other controllers, and a callback
// raised once every controller has been initialised.
#include <string>
#include <typeinfo>
#include <vector>

#include "core/ISceneController.h"
#include "platform/base/Event.h"
#include "util/Assert.h"
#include "util/Utils.h"

namespace Kibero::Core {

class KEngine;
class ISceneStarter;
class SceneStarter;

using StartSceneController = platform::Event<SceneStarter, ISceneStarter&>;

class ISceneStarter {
 public:
  virtual ~ISceneStarter() = default;

  virtual KEngine* Engine() const = 0;
  virtual StartSceneController& OnStartSceneController() = 0;
  // The collected controllers, in insertion order.
  virtual std::vector<ISceneController*> Controllers() const = 0;

  // The first collected controller that is a T, or null.
  template <typename T>
  T* GetController(bool assertIfNull = true) const {
    for (ISceneController* c : Controllers())
      if (auto* t = dynamic_cast<T*>(c)) return t;
    if (assertIfNull)
      Assert::Null(static_cast<T*>(nullptr), "no scene controller of type " + Utils::TypeName<T>());
    return nullptr;
  }
};

}  // namespace Kibero::Core
