#pragma once
// A sound (WAV or OGG), loaded from resources by path without extension. A short clip is decoded
// into memory; a streamed clip (music) keeps only its file bytes and is decoded while it plays.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace platform {

class AudioClip {
 public:
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // "audio/sfx/pop" -> <assets>/audio/sfx/pop.wav or .ogg; null when missing or undecodable.
  static std::shared_ptr<AudioClip> Load(std::string_view resourceName, bool streamed = false);
  // Every clip directly inside a resource folder, sorted by name.
  static std::vector<std::shared_ptr<AudioClip>> LoadFolder(std::string_view folder, bool streamed = false);
  static std::shared_ptr<AudioClip> FromBytes(std::string name, std::span<const std::uint8_t> bytes);
  static std::shared_ptr<AudioClip> StreamFromBytes(std::string name, std::vector<std::uint8_t> bytes);

  // The file name without folder and extension ("pop").
  const std::string& Name() const { return m_name; }
  float Length() const { return m_length; }
  // One of the two is set: a decoded chunk, or a stream for the mixer's music player.
  Mix_Chunk* Chunk() const { return m_chunk; }
  _Mix_Music* Music() const { return m_music; }
  bool Playable() const { return m_chunk || m_music; }
  // Bytes this clip holds in memory.
  std::size_t MemoryBytes() const;

 private:
  AudioClip(std::string name, Mix_Chunk* chunk, float length)
      : m_name(std::move(name)), m_chunk(chunk), m_length(length) {}
  std::string m_name;
  Mix_Chunk* m_chunk = nullptr;
  _Mix_Music* m_music = nullptr;
  std::vector<std::uint8_t> m_streamBytes;  // what the music stream reads from
  float m_length = 0;
};

}  // namespace platform
