#pragma once
// A component of a level that the level controller finds, initialises and updates.
namespace Velgra::Hog {

class HogGameController;

class IGameControllerObject {
 public:
  virtual ~IGameControllerObject() = default;
  virtual void InitControllerObj(HogGameController& gc) = 0;
  virtual void UpdateControllerObj(float dt) = 0;
};

}  // namespace Velgra::Hog
