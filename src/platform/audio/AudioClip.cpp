/*
 * Turns sound bytes into either a decoded mixer chunk or a music stream, and owns whichever it
 * made. Loading by resource name reads the bytes and hands them to one of the two factories. Both
 * open the audio device first and give null when the bytes are empty, no device opens or decoding
 * fails.
 */
#include "platform/audio/AudioClip.h"

#include <SDL_mixer.h>

#include "platform/audio/AudioDevice.h"
#include "platform/base/Log.h"
#include "platform/res/Resources.h"

namespace platform {

AudioClip::~AudioClip() {
  if (m_chunk) Mix_FreeChunk(m_chunk);
  if (m_music) {
    // The player must let go of the stream before it is freed, or it would go on reading released
    // memory.
    AudioDevice::ForgetMusic(this);
    Mix_FreeMusic(m_music);
  }
}

std::size_t AudioClip::MemoryBytes() const { return m_chunk ? m_chunk->alen : m_streamBytes.size(); }

std::shared_ptr<AudioClip> AudioClip::StreamFromBytes(std::string name, std::vector<std::uint8_t> bytes) {
  if (bytes.empty() || !AudioDevice::Open()) return nullptr;
  std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), nullptr, 0));
  // SDL reads straight from this memory without copying it, so the bytes move into the clip first
  // and must stay unchanged while the music exists. The destructor frees the music before the
  // vector goes.
  clip->m_streamBytes = std::move(bytes);
  SDL_RWops* rw =
      SDL_RWFromConstMem(clip->m_streamBytes.data(), static_cast<int>(clip->m_streamBytes.size()));
  clip->m_music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;  // the stream closes rw when freed
  if (!clip->m_music) {
    Log::Warningf("audio stream '{}' does not decode: {}", clip->m_name, Mix_GetError());
    return nullptr;
  }
  // An unknown duration comes back negative and is stored as 0.
  double duration = Mix_MusicDuration(clip->m_music);
  clip->m_length = duration > 0 ? static_cast<float>(duration) : 0.0f;
  return clip;
}

// The caller's bytes are needed only during this call, since the chunk holds its own decoded
// samples.
std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::span<const std::uint8_t> bytes) {
  if (bytes.empty() || !AudioDevice::Open()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // closed here: the mixer does not free the stream on every failure path
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!chunk) {
    Log::Warningf("audio clip '{}' does not decode: {}", name, Mix_GetError());
    return nullptr;
  }
  // The mixer converts a chunk to the device's format, so its length follows from the device. At
  // 44100 Hz with 2 channels of 2 bytes, a frame takes 4 bytes and 176400 bytes last one second.
  double frameBytes = static_cast<double>(AudioDevice::Channels()) * AudioDevice::BytesPerSample();
  float length = static_cast<float>(chunk->alen / frameBytes / AudioDevice::Frequency());
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), chunk, length));
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourceName, bool streamed) {
  auto bytes = Resources::LoadBytes(resourceName, {".wav", ".ogg"});
  if (!bytes) return nullptr;
  // Without a slash the search gives npos, and adding 1 wraps to 0, so the whole name is kept.
  std::string name(resourceName.substr(resourceName.find_last_of('/') + 1));
  if (streamed) return StreamFromBytes(std::move(name), std::move(*bytes));
  return FromBytes(std::move(name), *bytes);
}

std::vector<std::shared_ptr<AudioClip>> AudioClip::LoadFolder(std::string_view folder, bool streamed) {
  std::vector<std::shared_ptr<AudioClip>> clips;
  // Files that do not load are skipped, so the result may be shorter than the listing.
  for (const std::string& name : Resources::List(folder, {".wav", ".ogg"}))
    if (auto clip = Load(name, streamed)) clips.push_back(std::move(clip));
  return clips;
}

}  // namespace platform
