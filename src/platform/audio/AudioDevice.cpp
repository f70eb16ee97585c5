/*
 * Holds the one mixer state shared by the program: whether it opened, its format, which channels
 * are taken and who owns the music player. Most calls open the device on demand, trying the real
 * driver first and then the dummy one. On a silent device music is only recorded as owned, and the
 * owner counts down its playing time itself.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/base/Log.h"

namespace platform {
namespace {

// The format values are defaults that stand until the opened device reports its own, or for good
// when none opens.
struct State {
  bool tried = false;
  bool open = false;
  bool silent = true;
  int frequency = 44100;
  int channels = 2;
  int bytesPerSample = 2;
  std::vector<bool> used;
  // Used only as an identity to compare, never dereferenced.
  const void* musicOwner = nullptr;
  const AudioClip* musicClip = nullptr;
};

State& S() {
  static State s;
  return s;
}

bool OpenMixer() { return Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0; }

}  // namespace

bool AudioDevice::Open() {
  State& s = S();
  // A failed attempt is remembered too, so the drivers are not tried again until Close resets the
  // state.
  if (s.tried) return s.open;
  s.tried = true;
  bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenMixer();
  if (!ok) {
    Log::Warningf("no audio device ({}); sound is silent", SDL_GetError());
    // SDL picks the driver when the subsystem starts, so it is shut down before the hint is set
    // and started again after.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenMixer();
  }
  if (!ok) {
    Log::Errorf("cannot open even a silent audio device: {}", Mix_GetError());
    return false;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  // The disk driver writes samples to a file instead of playing them, so it counts as silent too.
  s.silent = !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0;
  Uint16 format = 0;
  // The device may differ from what was requested, so the real format is read back. A 16-bit
  // format gives 2 bytes per sample.
  Mix_QuerySpec(&s.frequency, &format, &s.channels);
  s.bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
  s.open = true;
  return true;
}

bool AudioDevice::IsSilent() { return !Open() || S().silent; }
int AudioDevice::Frequency() { return Open(), S().frequency; }
int AudioDevice::Channels() { return Open(), S().channels; }
int AudioDevice::BytesPerSample() { return Open(), S().bytesPerSample; }

// Reuses the lowest free channel before growing the mixer. With channels 0 and 2 taken it returns
// 1; with 0 to 2 all taken it adds channel 3 and allocates 4.
int AudioDevice::AcquireChannel() {
  if (!Open()) return -1;
  State& s = S();
  for (std::size_t i = 0; i < s.used.size(); ++i)
    if (!s.used[i]) {
      s.used[i] = true;
      return static_cast<int>(i);
    }
  s.used.push_back(true);
  Mix_AllocateChannels(static_cast<int>(s.used.size()));
  return static_cast<int>(s.used.size() - 1);
}

void AudioDevice::ReleaseChannel(int channel) {
  State& s = S();
  // Accepts -1, which a source holds when it never took a channel.
  if (channel < 0 || channel >= static_cast<int>(s.used.size())) return;
  if (s.open) Mix_HaltChannel(channel);
  s.used[channel] = false;
}

bool AudioDevice::PlayMusic(const void* owner, AudioClip* clip, bool loop, float volume) {
  State& s = S();
  if (!Open() || !clip || !clip->Music()) return false;
  // Taking over needs no word to the former owner, whose later calls no longer match and so do
  // nothing.
  s.musicOwner = owner;
  s.musicClip = clip;
  if (s.silent) return true;
  // Volume 0.5 becomes 64 of the mixer's 128; a loop count of -1 repeats without end.
  Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
  if (Mix_PlayMusic(clip->Music(), loop ? -1 : 0) == 0) return true;
  s.musicOwner = nullptr;
  s.musicClip = nullptr;
  return false;
}

void AudioDevice::StopMusic(const void* owner) {
  State& s = S();
  if (s.musicOwner != owner) return;
  if (s.open && !s.silent) Mix_HaltMusic();
  s.musicOwner = nullptr;
  s.musicClip = nullptr;
}

bool AudioDevice::MusicPlaying(const void* owner) {
  State& s = S();
  return s.musicOwner == owner && s.open && (s.silent || Mix_PlayingMusic());
}

void AudioDevice::SetMusicVolume(const void* owner, float volume) {
  State& s = S();
  if (s.musicOwner == owner && s.open && !s.silent)
    Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

void AudioDevice::ForgetMusic(const AudioClip* clip) {
  State& s = S();
  // Passing the current owner makes StopMusic's ownership check succeed, whoever that is.
  if (s.musicClip == clip) StopMusic(s.musicOwner);
}

void AudioDevice::Close() {
  State& s = S();
  if (s.open) Mix_CloseAudio();
  s = State{};
}

}  // namespace platform
