#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/KAudioSystem.h"
#include "audio/KBgmManager.h"
#include "audio/KSfxManager.h"
#include "audio/PlaylistRecords.h"
#include "core/KEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/res/Resources.h"
#include "platform/scene/World.h"
#include "util/Texts.h"

using namespace Kibero::Audio;
using platform::GameObject;
using platform::World;

namespace {

namespace fs = std::filesystem;
constexpr float kDt = 0.1f;

// A mono 16-bit PCM WAV of silence.
void WriteWav(const fs::path& file, float seconds) {
  const std::uint32_t rate = 22050, samples = static_cast<std::uint32_t>(rate * seconds), data = samples * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4), u32(36 + data), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(rate),
      u32(rate * 2), u16(2), u16(16), out.write("data", 4), u32(data);
  std::vector<char> zeros(data, 0);
  out.write(zeros.data(), data);
}

class AudioSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    m_oldRoot = platform::Resources::Root();
    m_root = fs::temp_directory_path() / ("peeklet_audio_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(m_root / "audio/sfx");
    fs::create_directories(m_root / "audio/bgm");
    for (const char* n : {"pop", "tap", "chime"})
      WriteWav(m_root / "audio/sfx" / (std::string(n) + ".wav"), 0.5f);
    WriteWav(m_root / "audio/bgm/song1.wav", 1.0f);
    WriteWav(m_root / "audio/bgm/song2.wav", 1.0f);
    WriteWav(m_root / "audio/bgm/menu.wav", 1.0f);
    platform::Resources::SetRoot(m_root);

    for (const char* scene : {"A", "B", "MenuHiddenObjects"})
      world.RegisterScene(scene, [this](World& w) {
        auto* go = w.CreateObject("Engine");
        go->AddComponent<Kibero::Core::KEngine>()->SetSystemTemplates(
            {[this](GameObject* p) { return BuildAudio(p); }});
      });
  }
  void TearDown() override {
    platform::Resources::SetRoot(m_oldRoot);
    std::error_code ec;
    fs::remove_all(m_root, ec);
  }

  GameObject* BuildAudio(GameObject* parent) {
    auto* root = world.CreateObject("Audio", parent);
    root->AddComponent<KAudioSystem>();
    auto* sfx = world.CreateObject("Sfx", root)->AddComponent<KSfxManager>();
    sfx->isLazyLoad = lazy;
    sfx->templateSound = [this](GameObject* p) {
      auto* v = world.CreateObject("Voice", p);
      v->AddComponent<platform::AudioSource>();
      v->AddComponent<KSound>();
      return v;
    };
    auto* bgm = world.CreateObject("Bgm", root)->AddComponent<KBgmManager>();
    auto* music = world.CreateObject("Music", bgm->gameObject());
    music->AddComponent<platform::AudioSource>()->SetVolume(0.6f);
    bgm->soundSource = music->AddComponent<KSound>();
    bgm->bgms = playlists;
    return root;
  }

  void Start(const char* scene = "A") {
    world.LoadSceneNow(scene);
    auto* audio = Kibero::Core::KEngine::Instance()->GetSystem<KAudioSystem>();
    sfx = audio->GetManager<KSfxManager>();
    bgm = audio->GetManager<KBgmManager>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kDt);
  }
  int Busy() const {
    int n = 0;
    for (auto* s : sfx->Sources()) n += s->IsPlaying();
    return n;
  }

  World world;
  bool lazy = false;
  std::vector<KBgmManager::BgmsData> playlists;
  KSfxManager* sfx = nullptr;
  KBgmManager* bgm = nullptr;
  fs::path m_root, m_oldRoot;
};

TEST_F(AudioSystemTest, SeventeenthEffectIsDroppedAndRecycleFormsFreeAVoice) {
  Start();
  ASSERT_EQ(sfx->Sources().size(), 16u);
  int ended = 0;
  sfx->PlaySound("chime", nullptr, [&] { ++ended; });
  for (int i = 0; i < 15; ++i) sfx->PlaySound("pop");
  EXPECT_EQ(Busy(), 16);
  sfx->PlaySound("tap", nullptr, [&] { ++ended; });
  EXPECT_FALSE(sfx->IsSoundPlaying("tap"));  // dropped, not queued, no voice stolen
  EXPECT_EQ(sfx->CurrentPlaying().front()->AudioName(), "chime");

  sfx->PlaySound("tap", true);  // no voice plays "tap": the oldest voice in use is freed
  EXPECT_TRUE(sfx->IsSoundPlaying("tap"));
  EXPECT_FALSE(sfx->IsSoundPlaying("chime"));
  EXPECT_EQ(sfx->CurrentPlaying().back()->AudioName(), "tap");

  sfx->PlayRecycleSound("tap");  // the voice playing that same clip is freed
  EXPECT_EQ(Busy(), 16);
  int taps = 0;
  for (auto* s : sfx->CurrentPlaying()) taps += s->AudioName() == "tap";
  EXPECT_EQ(taps, 1);

  Frames(7);  // 0.5 s clips end
  EXPECT_EQ(Busy(), 0);
  EXPECT_TRUE(sfx->CurrentPlaying().empty());
  EXPECT_EQ(ended, 0);  // the reset voice raised nothing; the dropped request never will
}

// The record of what played: started sounds only (not dropped or missing ones), with the audio
// time they started at, the newest 64 kept.
TEST_F(AudioSystemTest, PlayedRecordKeepsStartedSoundsWithTheirAudioTime) {
  Start();
  sfx->PlaySound("pop");
  Frames(3);
  sfx->PlaySound("nothing");  // missing: not played
  sfx->PlaySound("tap");
  auto played = sfx->Played();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].name, "pop");
  EXPECT_DOUBLE_EQ(played[0].time, 0.0);
  EXPECT_EQ(played[1].name, "tap");
  EXPECT_NEAR(played[1].time, 3 * kDt, 1e-6);
  for (int i = 0; i < 14; ++i) sfx->PlaySound("chime");
  sfx->PlaySound("chime");  // no free voice: dropped, not played
  EXPECT_EQ(sfx->Played().size(), 16u);
  for (int round = 0; round < 5; ++round) {
    Frames(40);
    for (int i = 0; i < 16; ++i) sfx->PlaySound(i == 15 ? "pop" : "chime");
  }
  played = sfx->Played();
  ASSERT_EQ(played.size(), KSfxManager::PlayedKept);
  EXPECT_EQ(played.back().name, "pop");
  EXPECT_NEAR(played.back().time, sfx->AudioTime(), 1e-9);
}

TEST_F(AudioSystemTest, StopCallbackRunsOnceOnNaturalEndButNotWhenStopped) {
  Start();
  int natural = 0, stopped = 0;
  sfx->PlaySound("pop", nullptr, [&] { ++natural; });
  for (int i = 0; i < 3; ++i) sfx->PlaySound("tap", nullptr, [&] { ++stopped; });
  Frames(2);
  sfx->StopAudioByName("tap");
  EXPECT_FALSE(sfx->IsSoundPlaying("tap"));
  EXPECT_TRUE(sfx->IsSoundPlaying("pop"));
  Frames(10);
  EXPECT_EQ(natural, 1);
  EXPECT_EQ(stopped, 0);
}

TEST_F(AudioSystemTest, StartDelayKeepsTheVoiceBusyAndLoopCountReplays) {
  Start();
  struct Case {
    int loopCount;
    float delay;
    int endFrame;  // frame in which the stop callback runs
  };
  // 0.5 s clip at 0.1 s frames: the first pass starts in the frame the delay is exceeded, each pass
  // sounds for 5 frames (that one included) and its end is noticed in the frame after.
  for (Case c : {Case{0, 0.25f, 3}, Case{1, 0.25f, 8}, Case{2, 0.0f, 11}}) {
    int endedAt = -1, frame = 0;
    KSound::PlayOptions opts{c.loopCount, c.delay};
    sfx->PlaySound("pop", &opts, [&] { endedAt = frame; });
    KSound* voice = sfx->GetPlayingSound("pop");
    ASSERT_NE(voice, nullptr);
    EXPECT_FALSE(voice->Source()->IsPlaying());  // nothing sounds before the first update
    sfx->PlaySound("tap");
    EXPECT_NE(sfx->GetPlayingSound("tap"), voice);  // a waiting voice is not handed out
    while (endedAt < 0 && frame < 50) {
      ++frame;
      world.Step(kDt);
    }
    EXPECT_EQ(endedAt, c.endFrame) << c.loopCount;
    EXPECT_FALSE(voice->IsPlaying());
    sfx->StopAllAudio();
  }
}

TEST_F(AudioSystemTest, MissingClipIsLookedUpOnceAndLazyClipsLoadOnFirstUse) {
  lazy = true;
  Start();
  sfx->PlaySound("uh_oh");
  EXPECT_EQ(Busy(), 0);
  WriteWav(m_root / "audio/sfx/uh_oh.wav", 0.5f);  // appears later: still known as missing
  sfx->PlaySound("uh_oh");
  EXPECT_EQ(Busy(), 0);
  sfx->PlaySound("");
  EXPECT_EQ(Busy(), 0);
  sfx->PlaySound("pop");  // lazy: loaded now from audio/sfx/pop
  EXPECT_TRUE(sfx->IsSoundPlaying("pop"));
}

TEST_F(AudioSystemTest, AClipOfTheCurrentLanguagePlaysInPlaceOfTheEnglishOneAndIsRecorded) {
  fs::create_directories(m_root / "audio/sfx/de/words");
  WriteWav(m_root / "audio/sfx/de/pop.wav", 0.5f);
  fs::create_directories(m_root / "audio/sfx/words");
  WriteWav(m_root / "audio/sfx/words/duck.wav", 0.5f);
  WriteWav(m_root / "audio/sfx/de/words/duck.wav", 0.5f);
  Start();
  sfx->PlaySound("pop");
  Kibero::Texts::SetLanguage("de");
  sfx->PlaySound("pop");
  sfx->PlaySound("tap");  // no German clip: the English one
  sfx->PlaySound("words/duck");
  EXPECT_TRUE(sfx->IsSoundPlaying("pop"));  // known by its own name in either language
  Kibero::Texts::SetLanguage("fr");
  sfx->PlaySound("pop");
  Kibero::Texts::SetLanguage("en");
  std::vector<std::string> heard;
  for (const auto& p : sfx->Played()) heard.push_back(p.name);
  EXPECT_EQ(heard, (std::vector<std::string>{"pop", "de/pop", "tap", "de/words/duck", "pop"}));
}

TEST_F(AudioSystemTest, EffectsVolumeIsAppliedToEveryVoiceAndOnEveryStart) {
  Start();
  sfx->SetVolume(0);
  sfx->PlaySound("pop");
  EXPECT_EQ(sfx->GetPlayingSound("pop")->Source()->Volume(), 0.0f);
  sfx->SetVolume(1);
  for (auto* s : sfx->Sources()) EXPECT_EQ(s->Volume(), 1.0f);
}

TEST_F(AudioSystemTest, PlaylistFollowsTheSceneAndLoopsForever) {
  playlists = {{false, "A", {{"song1", 0}, {"missing", 0}, {"song2", 0}}},
               {false, "MenuHiddenObjects", {{"menu", 0}}}};
  Start("A");
  auto name = [&] { return bgm->soundSource->AudioName(); };
  EXPECT_EQ(name(), "song1");
  EXPECT_FLOAT_EQ(bgm->Volume(), 0.6f);
  Frames(11);  // 1 s track ends; its reset zeroes the volume until the next track starts
  EXPECT_EQ(name(), "");
  EXPECT_EQ(bgm->Volume(), 0.0f);
  Frames(1);  // the missing track is skipped: one frame to notice it is silent
  EXPECT_EQ(name(), "");
  Frames(2);
  EXPECT_EQ(name(), "song2");
  EXPECT_FLOAT_EQ(bgm->Volume(), 0.6f);

  world.LoadSceneNow("B");  // no playlist for B: the music goes on
  EXPECT_EQ(name(), "song2");
  world.LoadSceneNow("MenuHiddenObjects");
  EXPECT_EQ(name(), "menu");
  Frames(3);
  world.LoadSceneNow("MenuHiddenObjects");  // same scene again: no restart
  Frames(8);
  EXPECT_EQ(name(), "");  // the track ended after 1 s in all, not 1 s after the second load
  Frames(2);
  EXPECT_EQ(name(), "menu");  // a one-track playlist loops
}

TEST_F(AudioSystemTest, GlobalPlaylistIsNeverReplaced) {
  playlists = {{true, "", {{"song1", 0}}}, {false, "B", {{"song2", 0}}}};
  Start("A");
  EXPECT_EQ(bgm->soundSource->AudioName(), "song1");
  world.LoadSceneNow("B");
  EXPECT_EQ(bgm->soundSource->AudioName(), "song1");
  EXPECT_EQ(bgm->CurrentPlaylist(), &bgm->bgms[0]);
}

}  // namespace

namespace {

// The built-in playlists data file: music by scene name.
TEST(PlaylistRecords, BuiltInFileNamesEveryGameScene) {
  auto playlists = Kibero::Audio::LoadPlaylists("data/playlists");
  auto find = [&](const std::string& scene) -> const Kibero::Audio::KBgmManager::BgmsData* {
    for (auto& p : playlists)
      if (p.Matches(scene)) return &p;
    return nullptr;
  };
  for (const char* scene : {"Menu", "MenuHiddenObjects", "GameHiddenObjects", "Splat"}) {
    auto* p = find(scene);
    ASSERT_NE(p, nullptr) << scene;
    EXPECT_FALSE(p->isGlobal);
    ASSERT_FALSE(p->bgms.empty()) << scene;
    for (auto& track : p->bgms)
      EXPECT_TRUE(platform::Resources::Resolve("audio/bgm/" + track.name, {".ogg", ".wav"})) << track.name;
  }
  EXPECT_EQ(find("GameHiddenObjects")->bgms.size(), 3u);

  std::vector<std::string> lines;
  auto previous =
      platform::Log::SetSink([&](platform::LogLevel, std::string_view m) { lines.emplace_back(m); });
  EXPECT_TRUE(Kibero::Audio::LoadPlaylists("data/no_such_playlists").empty());
  EXPECT_TRUE(Kibero::Audio::LoadPlaylists("data/patches/patches").empty());  // not a list of playlists
  platform::Log::SetSink(previous);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "no playlists 'data/no_such_playlists'");
  EXPECT_EQ(lines[1].rfind("playlists 'data/patches/patches' do not parse", 0), 0u) << lines[1];
}

}  // namespace
