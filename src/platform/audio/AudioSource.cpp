/*
 * Plays one clip at a time, through a mixer channel of its own for decoded clips or the shared
 * music player for streamed ones. On an audible device the mixer tells whether the clip still
 * plays; on a silent one Update counts the remaining time down. Play, a clip change, disabling and
 * destruction all go through Stop.
 */
#include "platform/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "platform/audio/AudioDevice.h"

namespace platform {
namespace {
// Frame time sums carry rounding; a clip within this much of its end has ended.
constexpr float kEndSlack = 1e-4f;
}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again lets it play on.
  if (clip != m_clip) Stop();
  m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  // The clamped value is kept, so it also applies to a later Play.
  m_volume = std::clamp(volume, 0.0f, 1.0f);
  if (m_clip && m_clip->Music())
    AudioDevice::SetMusicVolume(this, m_volume);
  else if (m_channel >= 0 && !AudioDevice::IsSilent())
    Mix_Volume(m_channel, static_cast<int>(m_volume * MIX_MAX_VOLUME));
}

void AudioSource::Play() {
  Stop();
  if (!m_clip || !m_clip->Playable()) return;
  if (m_clip->Music()) {
    m_playing = AudioDevice::PlayMusic(this, m_clip.get(), m_loop, m_volume);
    m_remaining = m_clip->Length();
    return;
  }
  // Taken on the first decoded play and kept for later ones until OnDestroy.
  if (m_channel < 0) m_channel = AudioDevice::AcquireChannel();
  if (m_channel < 0) return;
  m_playing = true;
  m_remaining = m_clip->Length();
  if (!AudioDevice::IsSilent()) {
    Mix_Volume(m_channel, static_cast<int>(m_volume * MIX_MAX_VOLUME));
    if (Mix_PlayChannel(m_channel, m_clip->Chunk(), m_loop ? -1 : 0) < 0) m_playing = false;
  }
}

void AudioSource::Stop() {
  AudioDevice::StopMusic(this);
  if (m_playing && m_channel >= 0 && !AudioDevice::IsSilent()) Mix_HaltChannel(m_channel);
  m_playing = false;
  m_remaining = 0;
}

// m_playing can stay true after an audible clip has ended, so the mixer is asked as well. The
// chunk comparison makes sure the channel is playing this source's clip.
bool AudioSource::IsPlaying() const {
  if (!m_playing) return false;
  if (AudioDevice::IsSilent())
    return (m_loop || m_remaining > kEndSlack) && (!m_clip->Music() || AudioDevice::MusicPlaying(this));
  if (m_clip->Music()) return AudioDevice::MusicPlaying(this);
  return Mix_Playing(m_channel) && Mix_GetChunk(m_channel) == m_clip->Chunk();
}

void AudioSource::Update(float dt) {
  if (!m_playing || !AudioDevice::IsSilent()) return;
  m_remaining -= dt;
  // Whole lengths are added until time remains, so a long frame may skip several loops: with a
  // length of 0.5 and 0.1 left, a dt of 0.7 gives -0.6, then -0.1, then 0.4. The length check
  // keeps a clip of zero length from looping here forever.
  if (m_loop && m_remaining <= kEndSlack && m_clip && m_clip->Length() > kEndSlack)
    while (m_remaining <= kEndSlack) m_remaining += m_clip->Length();
  if (!m_loop && m_remaining <= kEndSlack) m_playing = false;
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  Stop();
  AudioDevice::ReleaseChannel(m_channel);
  // Forgetting the number keeps this source from touching a channel that another may now hold.
  m_channel = -1;
}

}  // namespace platform
