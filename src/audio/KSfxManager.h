#pragma once
// Sound effects by clip name on a fixed pool of voices. A request finding no free voice is dropped.
// A clip spoken in the current language, "<lang>/<name>" below the folder, plays in place of the
// English one of that name.
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/IAudioManager.h"
#include "audio/KSound.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "platform/scene/World.h"

namespace Kibero::Audio {

class KSfxManager : public platform::Component, public IAudioManager {
 public:
  // Scene data.
  std::string path = "audio/sfx";
  platform::Template templateSound;  // builds one voice: an object with a KSound and an audio source
  int sfxChannel = 16;
  bool isLazyLoad = false;

  float Volume() const override { return _volume; }
  void SetVolume(float volume) override;
  void InitAudioManager() override;
  void OnChangeScene(const platform::Scene&) override {}
  void UpdateAudio(float dt) override;

  // The voice that took it, or null (no clip, no free voice).
  KSound* PlaySound(const std::string& audioClipName, const KSound::PlayOptions* options = nullptr,
                    std::function<void()> onStopCallback = {});
  void PlaySound(const std::string& audioClipName, bool shouldRecycle,
                 std::function<void()> onStopCallback = {});
  void PlayRecycleSound(const std::string& audioClipName);
  void PlayAfterStop(const std::string& audioClipName);
  void ReleaseCurrentPlaying(const std::string& audioClipName);
  void StopCurrentPlaying(const std::string& audioClipName);
  void StopAllAudio();
  void StopAudioByName(const std::string& audioClipName);
  bool IsSoundPlaying(const std::string& audioClipName) const;
  KSound* GetPlayingSound(const std::string& audioClipName) const;

  // The record of sounds started (the newest PlayedKept), with the audio time they started at: the
  // frame time summed by UpdateAudio. The name is the clip heard, as LocalName gives it.
  struct PlayedSound {
    std::string name;
    double time = 0;
  };
  static constexpr std::size_t PlayedKept = 64;
  std::vector<PlayedSound> Played() const;
  double AudioTime() const { return m_time; }

  const std::vector<KSound*>& Sources() const { return _sources; }
  const std::vector<KSound*>& CurrentPlaying() const { return _currentPlaying; }
  // The clip a name plays in the current language, below the folder ("de/good_job" or "good_job"):
  // audioClipName itself or a name kept until the language changes.
  const std::string& LocalName(const std::string& audioClipName);
  // Loads the clip a name plays now, so that playing it later reads no file.
  void Preload(const std::string& audioClipName);

 private:
  std::shared_ptr<platform::AudioClip> FindClip(const std::string& name);

  std::vector<platform::Child<KSound>> _sources;
  std::vector<platform::Child<KSound>> _currentPlaying;
  std::vector<platform::Child<KSound>> _updating;  // scratch copy: voices leave _currentPlaying while updated
  std::map<std::string, std::shared_ptr<platform::AudioClip>, std::less<>> _audioClips;
  std::map<std::string, std::string, std::less<>> m_localNames;  // "good_job" -> "de/good_job"
  std::string m_localNamesLang;
  float _volume = 1;
  std::array<PlayedSound, PlayedKept> m_played;
  std::size_t m_playedCount = 0;
  double m_time = 0;
};

}  // namespace Kibero::Audio
