#pragma once
// One voice: a platform audio source on its own scene object. The voice is "playing" while its
// object is active, which covers a pending start delay and the gaps between replays.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Timer.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"

namespace Kibero::Audio {

class KSound : public platform::Component {
 public:
  struct PlayOptions {
    int loopCount = 0;
    float startDelay = 0;
  };

  platform::Event<KSound> OnDeactivated;

  void InitSound();
  void PlaySound(std::shared_ptr<platform::AudioClip> audioClip, const PlayOptions* options = nullptr,
                 std::function<void()> onStopCallback = {});
  void StopSound() { ResetSound(); }
  void ResetSound();
  void UpdateSound(float dt);

  bool IsPlaying() const;
  const std::string& AudioName() const;
  // How many times PlaySound was called: tells whether the sound started then still plays.
  std::uint64_t Plays() const { return _plays; }
  // Forgets the stop callback of what plays now.
  void DropStopCallback() { _onStopCallback = {}; }
  float Volume() const;
  void SetVolume(float volume);
  platform::AudioSource* Source() const { return _audioSource; }

 private:
  void StartPlaying();

  platform::Child<platform::AudioSource> _audioSource = nullptr;
  std::optional<Kibero::Chrono::Timer> _delayTimer;
  float _maxVolume = 1;
  int _loopCount = 0;
  std::function<void()> _onStopCallback;
  std::uint64_t _plays = 0;
};

}  // namespace Kibero::Audio
