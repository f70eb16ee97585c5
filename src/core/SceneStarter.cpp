/*
 * Turns the listed scene objects into a list of distinct controllers at scene start, then
 * initialises them and passes dt to them every frame. Each entry pairs the raw controller pointer
 * with a Ref to the same component, and the Ref is tested before the pointer is used.
 */
#include "core/SceneStarter.h"

#include <algorithm>

#include "core/KEngine.h"
#include "platform/base/Log.h"

namespace Kibero::Core {

void SceneStarter::SetSceneControllerObjs(std::vector<platform::GameObject*> objs) {
  m_sceneControllerObjs.clear();
  for (platform::GameObject* o : objs) m_sceneControllerObjs.emplace_back(o);
}

std::vector<ISceneController*> SceneStarter::Controllers() const {
  std::vector<ISceneController*> out;
  for (const ControllerEntry& e : m_controllers)
    if (e.alive) out.push_back(e.controller);
  return out;
}

void SceneStarter::Start() {
  m_engine = KEngine::Instance();
  for (const auto& ref : m_sceneControllerObjs) {
    platform::GameObject* obj = ref.Get();
    auto* controller = obj ? obj->GetComponent<ISceneController>() : nullptr;
    // The Ref needs the component side of the controller, so a cross-cast fetches it; a controller
    // that is not also a component is logged and skipped.
    auto* component = dynamic_cast<platform::Component*>(controller);
    if (!controller || !component) {
      platform::Log::Errorf("scene controller objects {} is not a scene controller",
                            obj ? obj->DisplayText() : std::string("(missing object)"));
      continue;
    }
    // An object listed twice must not have its controller initialised and updated twice.
    bool listed = std::any_of(m_controllers.begin(), m_controllers.end(),
                              [controller](const ControllerEntry& e) { return e.controller == controller; });
    if (!listed) m_controllers.push_back({controller, platform::Ref<platform::Component>(component)});
  }
  // Starts only after the whole list is collected, so a controller can already find the later ones
  // through Controllers().
  for (std::size_t i = 0; i < m_controllers.size(); ++i)
    if (m_controllers[i].alive) m_controllers[i].controller->InitSceneController(*this);
  if (m_onStartSceneController.HasHandlers()) m_onStartSceneController.Invoke(*this);
}

void SceneStarter::Update(float dt) {
  for (std::size_t i = 0; i < m_controllers.size(); ++i)
    if (m_controllers[i].alive) m_controllers[i].controller->UpdateSceneController(dt);
}

}  // namespace Kibero::Core
