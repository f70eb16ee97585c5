#pragma once
// A per-scene controller, run by the scene's SceneStarter.
namespace Kibero::Core {

class ISceneStarter;

class ISceneController {
 public:
  virtual ~ISceneController() = default;
  virtual void InitSceneController(ISceneStarter& sceneStarter) = 0;
  virtual void UpdateSceneController(float dt) = 0;
};

}  // namespace Kibero::Core
