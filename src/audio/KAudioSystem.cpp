/*
 * Collects the audio managers once in InitSystem, then forwards scene changes and frame steps to
 * that fixed list. InitSystem has to run first, because GetManager searches the same list and
 * returns null while it is empty.
 */
#include "audio/KAudioSystem.h"

#include "core/KEngine.h"
#include "platform/scene/GameObject.h"

namespace Kibero::Audio {

void KAudioSystem::InitSystem() {
  _audioManagers = platform::FindComponents<IAudioManager>(gameObject());
  for (IAudioManager* m : _audioManagers) m->InitAudioManager();
}

void KAudioSystem::StartSystem(Kibero::Core::KEngine& gameEngine) {
  _engine = &gameEngine;
  Listen(gameEngine.OnChangeScene, [this](const Kibero::Core::KEngine::ChangeSceneEv& ev) {
    for (IAudioManager* m : _audioManagers) m->OnChangeScene(ev.Scene);
  });
}

void KAudioSystem::UpdateSystem(float dt) {
  for (IAudioManager* m : _audioManagers) m->UpdateAudio(dt);
}

}  // namespace Kibero::Audio
