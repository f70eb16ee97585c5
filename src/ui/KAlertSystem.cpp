#include "ui/KAlertSystem.h"

#include "core/KEngine.h"

namespace Kibero::UI {

void KAlertSystem::Show(const ShowOptions& options) {
  _curShowOptions = options;
  OnShow.Invoke(*_curShowOptions);
}

void KAlertSystem::Hide() { OnHide.Invoke(); }

void KAlertSystem::StartSystem(Kibero::Core::KEngine& gameEngine) {
  m_engine = &gameEngine;
  // scene-bound listeners never outlive their scene
  m_sceneToken = gameEngine.OnChangeScene += [this](const Kibero::Core::KEngine::ChangeSceneEv& ev) {
    if (ev.IsInitial) return;
    OnShow.Clear();
    OnHide.Clear();
  };
}

void KAlertSystem::OnDestroy() {
  if (auto* engine = m_engine.Get()) engine->OnChangeScene -= m_sceneToken;
}

}  // namespace Kibero::UI
