#pragma once
// Music by scene: the first playlist naming the scene (or a global one) plays track after track.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/IAudioManager.h"
#include "audio/KSound.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"

namespace Kibero::Audio {

class KBgmManager : public platform::Component, public IAudioManager {
 public:
  struct BgmData {
    std::string name;
    int loopCount = 0;  // carried, not used by playback
  };
  struct BgmsData {
    bool isGlobal = false;
    std::string sceneName;
    std::vector<BgmData> bgms;
    bool Matches(const std::string& scene) const { return scene == sceneName; }
  };

  // Scene data.
  platform::Child<KSound> soundSource = nullptr;
  std::vector<BgmsData> bgms;
  std::string path = "audio/bgm";

  float Volume() const override;
  void SetVolume(float volume) override;
  void InitAudioManager() override;
  void OnChangeScene(const platform::Scene& scene) override;
  void UpdateAudio(float dt) override;

  const BgmsData* CurrentPlaylist() const { return _curPlaying; }
  int CurrentTrack() const { return _bgmCount; }

 private:
  void PlayTrack();

  std::map<std::string, std::shared_ptr<platform::AudioClip>, std::less<>> _audioClips;
  int _bgmCount = 0;
  const BgmsData* _curPlaying = nullptr;
};

}  // namespace Kibero::Audio
