#pragma once
// A component of an arcade scene, set up and updated by the game controller.
namespace Kibero::ArcadeShooting {

class KArcShootGameController;

class IGameObject {
 public:
  virtual ~IGameObject() = default;
  virtual void InitGameObject(KArcShootGameController& gc) = 0;
  virtual void UpdateGameObject(float dt) = 0;
};

}  // namespace Kibero::ArcadeShooting
