/*
 * Checks how audio clips are decoded, loaded from folders and played, mostly with silent WAV files
 * built in memory. Clips come either fully decoded or streamed, and an AudioSource plays them
 * while the world is stepped. The playback tests need the silent device, where playing time
 * advances with the frames, so they can state exactly after which step a clip ends.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/res/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "support/TempFolder.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A mono 16-bit PCM WAV file of the given length.
std::vector<std::uint8_t> Wav(float seconds, int rate = 22050) {
  // Half a second at 22050 Hz gives 11025 samples, so 22050 data bytes after the 44-byte header.
  auto samples = static_cast<std::uint32_t>(seconds * rate);
  std::uint32_t dataBytes = samples * 2;
  std::vector<std::uint8_t> out;
  // Bytes are copied in the order of the host, which has to be little-endian, as WAV fields are.
  auto put = [&](const void* p, std::size_t n) {
    auto* b = static_cast<const std::uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  };
  auto u32 = [&](std::uint32_t v) { put(&v, 4); };
  auto u16 = [&](std::uint16_t v) { put(&v, 2); };
  put("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
  u32(36 + dataBytes);
  put("WAVE", 4);
  put("fmt ", 4);
  // Length of the format fields that follow: PCM, one channel, sample rate, bytes per second,
  // bytes per frame and bits per sample.
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  put("data", 4);
  u32(dataBytes);
  out.resize(out.size() + dataBytes, 0);
  return out;
}

TEST(AudioSourceTest, ClipsDecodeWithTheirLengthAndMissingOnesAreNull) {
  auto clip = AudioClip::FromBytes("pop", Wav(0.5f));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "pop");
  EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
  std::vector<std::uint8_t> junk(64, 7);
  EXPECT_FALSE(AudioClip::FromBytes("junk", junk));
  EXPECT_FALSE(AudioClip::Load("audio/sfx/no-such-clip"));
}

TEST(AudioSourceTest, LoadsEveryClipOfAResourceFolder) {
  // The resource root is shared by the whole process, so it is put back straight after loading,
  // before an ASSERT could leave the test early.
  fs::path previous = Resources::Root();
  peeklet::test::TempFolder temp("peeklet-audio");
  fs::path root = temp.Path();
  fs::create_directories(root / "audio/sfx");
  auto wav = Wav(0.25f);
  // Written before a_pop, so the order expected below shows that clips come sorted by name.
  std::ofstream(root / "audio/sfx/b_tap.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), wav.size());
  std::ofstream(root / "audio/sfx/a_pop.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), wav.size());
  // A file that does not decode is left out and does not spoil the rest of the folder.
  std::ofstream(root / "audio/sfx/broken.ogg") << "not ogg";
  Resources::SetRoot(root);
  auto clips = AudioClip::LoadFolder("audio/sfx");
  Resources::SetRoot(previous);
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0]->Name(), "a_pop");
  EXPECT_EQ(clips[1]->Name(), "b_tap");
}

TEST(AudioSourceTest, BuiltInOggEffectsDecode) {
  auto clips = AudioClip::LoadFolder("audio/sfx");  // the shipped assets
  ASSERT_FALSE(clips.empty());
  // Files that fail to decode are skipped, so equal counts mean that each shipped effect decoded.
  EXPECT_EQ(clips.size(), Resources::List("audio/sfx", {".wav", ".ogg"}).size());
  for (auto& clip : clips) EXPECT_GT(clip->Length(), 0.01f) << clip->Name();
}

TEST(AudioSourceTest, SilentDevicePlaysForTheClipLengthInFrameTime) {
  ASSERT_TRUE(AudioDevice::IsSilent()) << "tests run with SDL_AUDIODRIVER=dummy";
  World world;
  auto* a = world.CreateObject("VoiceA")->AddComponent<AudioSource>();
  auto* b = world.CreateObject("VoiceB")->AddComponent<AudioSource>();
  a->SetClip(AudioClip::FromBytes("half", Wav(0.5f)));
  b->SetClip(AudioClip::FromBytes("quarter", Wav(0.25f)));
  EXPECT_FALSE(a->IsPlaying());
  a->Play();
  b->Play();
  const float dt = 0.1f;
  std::vector<bool> aPlaying, bPlaying;
  // The state is read after each step: the 0.5 s clip ends with the fifth step, leaving four true
  // values, and the 0.25 s clip with the third, leaving two.
  for (int f = 0; f < 7; ++f) {
    world.Step(dt);
    aPlaying.push_back(a->IsPlaying());
    bPlaying.push_back(b->IsPlaying());
  }
  EXPECT_EQ(aPlaying, (std::vector<bool>{true, true, true, true, false, false, false}));
  EXPECT_EQ(bPlaying, (std::vector<bool>{true, true, false, false, false, false, false}));

  a->Play();  // replay from the start
  world.Step(dt);
  EXPECT_TRUE(a->IsPlaying());
  a->Stop();
  EXPECT_FALSE(a->IsPlaying());
  a->Play();
  a->gameObject()->SetActive(false);  // a deactivated source stops
  EXPECT_FALSE(a->IsPlaying());
  a->gameObject()->SetActive(true);
  a->SetLoop(true);
  a->Play();
  // Two seconds are four times the clip's length, so only looping can keep it playing.
  for (int f = 0; f < 20; ++f) world.Step(dt);
  EXPECT_TRUE(a->IsPlaying());
  a->SetClip(nullptr);
  EXPECT_FALSE(a->IsPlaying());
  a->Play();  // no clip: nothing plays
  EXPECT_FALSE(a->IsPlaying());
}

// Music streams from its file bytes; the one music player belongs to the source that started it last.
TEST(AudioSourceTest, StreamedClipsKeepTheirFileAndShareOneMusicPlayer) {
  ASSERT_TRUE(AudioDevice::IsSilent()) << "tests run with SDL_AUDIODRIVER=dummy";
  auto wav = Wav(0.5f, 44100);
  auto decoded = AudioClip::FromBytes("tune", wav);
  auto streamed = AudioClip::StreamFromBytes("tune", wav);
  ASSERT_TRUE(decoded && streamed);
  // A streamed clip has a music handle and no decoded chunk.
  EXPECT_EQ(streamed->Chunk(), nullptr);
  EXPECT_NE(streamed->Music(), nullptr);
  EXPECT_NEAR(streamed->Length(), 0.5f, 0.01f);
  // The streamed clip holds just its file: 22050 samples of 2 bytes plus the header are 44144
  // bytes.
  EXPECT_EQ(streamed->MemoryBytes(), wav.size());
  EXPECT_GT(decoded->MemoryBytes(), wav.size());  // stereo at the device rate
  EXPECT_FALSE(AudioClip::StreamFromBytes("junk", std::vector<std::uint8_t>(64, 7)));

  World world;
  auto* a = world.CreateObject("MusicA")->AddComponent<AudioSource>();
  auto* b = world.CreateObject("MusicB")->AddComponent<AudioSource>();
  a->SetClip(streamed);
  // One second long, so this clip is still running when the takeover is checked.
  b->SetClip(AudioClip::StreamFromBytes("other", Wav(1.0f)));
  a->Play();
  std::vector<bool> playing;
  for (int f = 0; f < 7; ++f) {
    world.Step(0.1f);
    playing.push_back(a->IsPlaying());
  }
  EXPECT_EQ(playing, (std::vector<bool>{true, true, true, true, false, false, false}));
  a->Play();
  b->Play();  // takes the player over
  world.Step(0.1f);
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_TRUE(b->IsPlaying());
  a->Stop();  // stopping a source that lost the player leaves the other playing
  EXPECT_TRUE(b->IsPlaying());
  b->SetClip(nullptr);
  EXPECT_FALSE(b->IsPlaying());
}

}  // namespace
