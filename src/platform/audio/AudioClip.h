#pragma once
// A decoded sound (WAV or OGG), loaded from resources by path without extension.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace platform {

class AudioClip {
 public:
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // "audio/sfx/pop" -> <assets>/audio/sfx/pop.wav or .ogg; null when missing or undecodable.
  static std::shared_ptr<AudioClip> Load(std::string_view resourceName);
  // Every clip directly inside a resource folder, sorted by name.
  static std::vector<std::shared_ptr<AudioClip>> LoadFolder(std::string_view folder);
  static std::shared_ptr<AudioClip> FromBytes(std::string name, std::span<const std::uint8_t> bytes);

  // The file name without folder and extension ("pop").
  const std::string& Name() const { return m_name; }
  float Length() const { return m_length; }
  Mix_Chunk* Chunk() const { return m_chunk; }

 private:
  AudioClip(std::string name, Mix_Chunk* chunk, float length) : m_name(std::move(name)), m_chunk(chunk), m_length(length) {}
  std::string m_name;
  Mix_Chunk* m_chunk = nullptr;
  float m_length = 0;
};

}  // namespace platform
