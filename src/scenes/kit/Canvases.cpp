/*
 * Creates root canvases and the scene camera. Both canvas functions go through RootCanvas, so
 * system and scene UI scale alike; they differ in whether the object hangs under a parent or is
 * created without one.
 */
#include "scenes/kit/Canvases.h"

#include "platform/gui/Camera.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/RectTransform.h"

namespace scenes::kit {

using namespace platform;

namespace {
GameObject* RootCanvas(GameObject* go, int order) {
  AddRectTransform(go);
  go->AddComponent<Canvas>()->SetSortOrder(order);
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution({1920, 1080});
  // Expand uses the smaller of the two scale factors: a 2048x1536 screen gives 1920x1440 units, so
  // extra room appears and nothing is cut off.
  scaler->SetMatchMode(CanvasScaler::ScreenMatchMode::Expand);
  return go;
}
}  // namespace

GameObject* SystemCanvas(GameObject* parent, const std::string& name, int order) {
  return RootCanvas(parent->world().CreateObject(name, parent), order);
}

GameObject* SceneCanvas(World& world, const std::string& name, int order) {
  return RootCanvas(world.CreateObject(name), order);
}

GameObject* SceneCamera(World& world, Color background) {
  GameObject* go = world.CreateObject("Main Camera");
  go->AddComponent<Camera>()->SetBackgroundColor(background);
  return go;
}

}  // namespace scenes::kit
