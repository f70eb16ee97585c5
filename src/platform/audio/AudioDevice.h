#pragma once
// The audio output (SDL_mixer), opened on first use. With no usable device, or with the dummy
// driver (tests, CI), the device is silent: clips still load and sources still report playing
// for a clip's length, counted in frame time.
namespace platform {

class AudioClip;

class AudioDevice {
 public:
  // Opens the mixer once; returns false when not even a silent device could be opened.
  static bool Open();
  static bool IsSilent();
  // Sample rate, channel count and bytes per sample of decoded clips.
  static int Frequency();
  static int Channels();
  static int BytesPerSample();
  // Mixer channels: one per audio source.
  static int AcquireChannel();
  static void ReleaseChannel(int channel);
  // The mixer has one music player for streamed clips; the source that started it owns it until
  // another source takes it over.
  static bool PlayMusic(const void* owner, AudioClip* clip, bool loop, float volume);
  static void StopMusic(const void* owner);
  static bool MusicPlaying(const void* owner);
  static void SetMusicVolume(const void* owner, float volume);
  // A clip going away stops the player if it is playing that clip.
  static void ForgetMusic(const AudioClip* clip);
  static void Close();
};

}  // namespace platform
