/*
 * Runs one voice from start to release: InitSound finds its audio source and parks it, PlaySound
 * activates the object, and UpdateSound must then be called each frame to end the delay, replay,
 * or finish. Every ending passes through ResetSound, which leaves the voice inactive and without a
 * clip.
 */
#include "audio/KSound.h"

#include "platform/scene/GameObject.h"

namespace Kibero::Audio {

void KSound::InitSound() {
  _audioSource = GetComponent<platform::AudioSource>();
  if (_audioSource) _maxVolume = _audioSource->Volume();
  gameObject()->SetActive(false);
}

void KSound::PlaySound(std::shared_ptr<platform::AudioClip> audioClip, const PlayOptions* options,
                       std::function<void()> onStopCallback) {
  ++_plays;
  gameObject()->SetActive(true);
  if (_audioSource) _audioSource->SetClip(std::move(audioClip));
  if (!options) {
    StartPlaying();
  } else {
    // Counts the plays started by UpdateSound, as none starts here: 2 gives two plays after the
    // delay, a negative count repeats until a reset.
    _loopCount = options->loopCount;
    _delayTimer.emplace(options->startDelay);
  }
  _onStopCallback = std::move(onStopCallback);
}

void KSound::StartPlaying() {
  if (!_audioSource) return;
  // ResetSound leaves the source at volume 0, so each start restores the remembered level.
  _audioSource->SetVolume(_maxVolume);
  _audioSource->Play();
}

void KSound::UpdateSound(float dt) {
  if (_delayTimer) {
    if (_delayTimer->UpdateTimer(dt)) return;
    _delayTimer.reset();
  }
  if (_audioSource && _audioSource->IsPlaying()) return;
  if (_loopCount > 0) {
    --_loopCount;
    StartPlaying();
  } else if (_loopCount < 0) {
    StartPlaying();
  } else {
    // Moved out first, so a callback that resets this voice does not destroy the function being
    // run. The voice still counts as playing meanwhile.
    auto cb = std::move(_onStopCallback);
    _onStopCallback = {};
    if (cb) cb();
    ResetSound();
  }
}

void KSound::ResetSound() {
  if (_audioSource) {
    _audioSource->SetVolume(0);
    _audioSource->Stop();
    _audioSource->SetClip(nullptr);
  }
  // Dropped uncalled: a voice stopped early never reports through its callback.
  _onStopCallback = {};
  _loopCount = 0;
  _delayTimer.reset();
  gameObject()->SetActive(false);
  // Raised last, so listeners find the voice already inactive and cleared.
  OnDeactivated.Invoke();
}

bool KSound::IsPlaying() const { return gameObject()->ActiveSelf(); }

const std::string& KSound::AudioName() const {
  static const std::string none;
  if (!_audioSource || !_audioSource->Clip()) return none;
  return _audioSource->Clip()->Name();
}

float KSound::Volume() const { return _audioSource ? _audioSource->Volume() : 0.f; }

void KSound::SetVolume(float volume) {
  _maxVolume = volume;
  if (_audioSource) _audioSource->SetVolume(volume);
}

}  // namespace Kibero::Audio
