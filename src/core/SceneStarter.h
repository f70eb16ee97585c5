#pragma once
// Lives in every scene: collects the scene's controllers from the listed objects when the scene
// starts, initialises them, raises OnStartSceneController once, and updates them every frame.
#include <vector>

#include "core/ISceneStarter.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"

namespace Kibero::Core {

class SceneStarter : public platform::Component, public ISceneStarter {
 public:
  // Scene data: the objects whose controller components this starter runs.
  void SetSceneControllerObjs(std::vector<platform::GameObject*> objs);
  void AddSceneControllerObj(platform::GameObject* obj) { m_sceneControllerObjs.emplace_back(obj); }

  KEngine* Engine() const override { return m_engine; }
  StartSceneController& OnStartSceneController() override { return m_onStartSceneController; }
  std::vector<ISceneController*> Controllers() const override;

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  struct ControllerEntry {
    ISceneController* controller;
    platform::Ref<platform::Component> alive;
  };

  std::vector<platform::Ref<platform::GameObject>> m_sceneControllerObjs;
  std::vector<ControllerEntry> m_controllers;
  platform::Lasting<KEngine> m_engine = nullptr;
  StartSceneController m_onStartSceneController;
};

}  // namespace Kibero::Core
