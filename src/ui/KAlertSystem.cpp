/*
 * Stores the latest request and raises the events; Hide only raises OnHide and leaves the stored
 * request in place.
 */
#include "ui/KAlertSystem.h"

#include "core/KEngine.h"

namespace Kibero::UI {

void KAlertSystem::Show(const ShowOptions& options) {
  // Stored before the event, so listeners that read CurrentShowOptions see the new request.
  _curShowOptions = options;
  OnShow.Invoke(*_curShowOptions);
}

void KAlertSystem::Hide() { OnHide.Invoke(); }

void KAlertSystem::StartSystem(Kibero::Core::KEngine& gameEngine) {
  // scene-bound listeners never outlive their scene
  Listen(gameEngine.OnChangeScene, [this](const Kibero::Core::KEngine::ChangeSceneEv& ev) {
    if (ev.IsInitial) return;
    OnShow.Clear();
    OnHide.Clear();
  });
}

}  // namespace Kibero::UI
