/*
 * Loads the music clips by name, picks a playlist when the scene changes and moves through its
 * tracks from UpdateAudio. The voice in soundSource does the playing, and its going inactive is
 * the signal to advance.
 */
#include "audio/KBgmManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/scene/GameObject.h"

namespace Kibero::Audio {

void KBgmManager::InitAudioManager() {
  for (auto& clip : platform::AudioClip::LoadFolder(path, /*streamed=*/true)) {
    auto name = clip->Name();
    _audioClips.emplace(name, std::move(clip));
  }
  if (soundSource) soundSource->InitSound();
}

float KBgmManager::Volume() const { return soundSource ? soundSource->Volume() : 0.f; }

void KBgmManager::SetVolume(float volume) {
  if (soundSource) soundSource->SetVolume(volume);
}

void KBgmManager::OnChangeScene(const platform::Scene& scene) {
  const BgmsData* found = nullptr;
  for (const auto& list : bgms) {
    if (list.Matches(scene.name) || list.isGlobal) {
      found = &list;
      break;
    }
  }
  // A scene that no playlist fits leaves the current music alone.
  if (!found) return;
  // A current playlist that is global or names the new scene carries on, so its track does not
  // restart.
  if (_curPlaying && (_curPlaying->isGlobal || _curPlaying->Matches(scene.name))) return;
  // Points into bgms, so that vector must not be resized or replaced while a playlist is current.
  _curPlaying = found;
  _bgmCount = 0;
  PlayTrack();
}

void KBgmManager::PlayTrack() {
  if (!_curPlaying || !soundSource || _curPlaying->bgms.empty()) return;
  auto it = _audioClips.find(_curPlaying->bgms[_bgmCount].name);
  if (it == _audioClips.end() || !it->second) return;
  soundSource->ResetSound();
  soundSource->PlaySound(it->second);
}

void KBgmManager::UpdateAudio(float dt) {
  if (!soundSource) return;
  if (soundSource->IsPlaying()) {
    soundSource->UpdateSound(dt);
  } else if (_curPlaying && !_curPlaying->bgms.empty()) {
    // Wraps at the end: three tracks run 0, 1, 2, 0, and a single track repeats.
    _bgmCount = (_bgmCount + 1) % static_cast<int>(_curPlaying->bgms.size());
    soundSource->gameObject()->SetActive(true);
    PlayTrack();
  }
}

}  // namespace Kibero::Audio
