#pragma once
// Plays one clip on its own mixer channel. On a silent device the source counts the clip's
// length down in frame time, so IsPlaying() behaves as with real sound, frame by frame.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace platform {

class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
  // Setting another clip stops the current one.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float Volume() const { return m_volume; }
  void SetVolume(float volume);  // 0..1, applies at once
  bool Loop() const { return m_loop; }
  void SetLoop(bool loop) { m_loop = loop; }

  void Play();
  void Stop();
  bool IsPlaying() const;

 protected:
  void Update(float dt) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<AudioClip> m_clip;
  float m_volume = 1.0f;
  bool m_loop = false;
  int m_channel = -1;
  bool m_playing = false;
  float m_remaining = 0;  // silent device: frame time left of the clip
};

}  // namespace platform
