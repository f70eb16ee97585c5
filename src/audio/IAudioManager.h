#pragma once
// A manager below KAudioSystem: music or sound effects.
#include "platform/scene/World.h"

namespace Kibero::Audio {

class IAudioManager {
 public:
  virtual ~IAudioManager() = default;
  virtual float Volume() const = 0;
  virtual void SetVolume(float volume) = 0;
  virtual void InitAudioManager() = 0;
  virtual void OnChangeScene(const platform::Scene& scene) = 0;
  virtual void UpdateAudio(float dt) = 0;
};

}  // namespace Kibero::Audio
