#include "platform/audio/AudioClip.h"

#include <SDL_mixer.h>

#include "platform/audio/AudioDevice.h"
#include "platform/base/Log.h"
#include "platform/res/Resources.h"

namespace platform {

AudioClip::~AudioClip() {
  if (m_chunk) Mix_FreeChunk(m_chunk);
}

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
  double frameBytes = static_cast<double>(AudioDevice::Channels()) * AudioDevice::BytesPerSample();
  float length = static_cast<float>(chunk->alen / frameBytes / AudioDevice::Frequency());
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), chunk, length));
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourceName) {
  auto bytes = Resources::LoadBytes(resourceName, {".wav", ".ogg"});
  if (!bytes) return nullptr;
  std::string_view name = resourceName.substr(resourceName.find_last_of('/') + 1);
  return FromBytes(std::string(name), *bytes);
}

std::vector<std::shared_ptr<AudioClip>> AudioClip::LoadFolder(std::string_view folder) {
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (const std::string& name : Resources::List(folder, {".wav", ".ogg"}))
    if (auto clip = Load(name)) clips.push_back(std::move(clip));
  return clips;
}

}  // namespace platform
