/*
 * Checks how the app's settings are created, saved, read back and repaired in their JSON file, and
 * how the music and sound switches act on the audio managers. Start builds a world with an audio
 * system and PLSystem and returns pointers to both sides, so a test can flip a switch on one and
 * look at the other. Settings reach the disk at a scene change, through SaveProgress, when the
 * language is set, and at a start that found no file or a bad one. A second Start in the same test
 * shows what survived on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "audio/KAudioSystem.h"
#include "audio/KBgmManager.h"
#include "audio/KSfxManager.h"
#include "audio/KSound.h"
#include "core/KEngine.h"
#include "kids/PLSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/io/DataFolder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "support/TempFolder.h"

using Velgra::Peeklet::PLSystem;
using namespace platform;

namespace {

// Runs of the app: each builds a world whose first scene has an engine with audio and PLSystem.
class PLSystemTest : public ::testing::Test {
 protected:
  PLSystemTest() : m_temp("plsystem") {}
  void SetUp() override { DataFolder::SetPath(m_temp.Path()); }

  // The pointers lead into world and are dead once the Run is destroyed.
  struct Run {
    World world;
    PLSystem* system = nullptr;
    Kibero::Audio::KBgmManager* bgm = nullptr;
    Kibero::Audio::KSfxManager* sfx = nullptr;
  };
  std::unique_ptr<Run> Start() {
    auto run = std::make_unique<Run>();
    run->world.RegisterScene("A", [](World& w) {
      auto* engine = w.CreateObject("Engine")->AddComponent<Kibero::Core::KEngine>();
      engine->SetSystemTemplates({
          [](GameObject* p) {
            World& w = p->world();
            GameObject* root = w.CreateObject("Audio", p);
            root->AddComponent<Kibero::Audio::KAudioSystem>();
            auto* sfx = w.CreateObject("Sfx", root)->AddComponent<Kibero::Audio::KSfxManager>();
            // The sound manager gets a factory for its voices: an object under the given parent
            // with an audio source and a KSound on it.
            sfx->templateSound = [](GameObject* parent) {
              GameObject* voice = parent->world().CreateObject("Voice", parent);
              voice->AddComponent<AudioSource>();
              voice->AddComponent<Kibero::Audio::KSound>();
              return voice;
            };
            sfx->sfxChannel = 2;
            auto* bgm = w.CreateObject("Bgm", root)->AddComponent<Kibero::Audio::KBgmManager>();
            GameObject* music = w.CreateObject("Music", bgm->gameObject());
            music->AddComponent<AudioSource>();
            // Music has one fixed sound on a child object, handed to the manager directly instead
            // of through a factory.
            bgm->soundSource = music->AddComponent<Kibero::Audio::KSound>();
            return root;
          },
          [](GameObject* p) {
            GameObject* go = p->world().CreateObject("App", p);
            go->AddComponent<PLSystem>();
            return go;
          },
      });
    });
    // This scene is there to be changed to. The engine and its systems outlive the change, so
    // tests go on using run->system afterwards.
    run->world.RegisterScene("B", [](World& w) { w.CreateObject("Other"); });
    EXPECT_TRUE(run->world.LoadSceneNow("A"));
    auto* engine = Kibero::Core::KEngine::Instance();
    run->system = engine->GetSystem<PLSystem>();
    auto* audio = engine->GetSystem<Kibero::Audio::KAudioSystem>();
    run->bgm = audio->GetManager<Kibero::Audio::KBgmManager>();
    run->sfx = audio->GetManager<Kibero::Audio::KSfxManager>();
    return run;
  }
  // Reads the disk anew at each call, so calls before and after an action can be compared.
  std::string Saved() { return peeklet::test::ReadFile(m_temp.Path() / "peekletprogress.json"); }

  peeklet::test::TempFolder m_temp;
};

TEST_F(PLSystemTest, TheFirstRunCreatesTheSettingsWithEveryTipUnplayed) {
  auto run = Start();
  // The whole text is compared, so the order of the keys and the lack of spaces are part of the
  // expectation.
  EXPECT_EQ(
      Saved(),
      R"({"hasTapMagnify":false,"hasTapHints":false,"hasTapImgItem":false,"playWithoutClock":false,"language":""})");
  EXPECT_EQ(PLSystem::ProgressPath(), m_temp.Path() / "peekletprogress.json");
}

TEST_F(PLSystemTest, TipFlagsAndTheClockSettingAreSavedAtTheNextSceneChangeAndReadByTheNextRun) {
  {
    auto run = Start();
    run->system->SetHasTapHints(true);
    EXPECT_EQ(Saved().find("\"hasTapHints\":true"), std::string::npos);  // writing does not save
    ASSERT_TRUE(run->world.LoadSceneNow("B"));
    EXPECT_NE(Saved().find("\"hasTapHints\":true"), std::string::npos);
    // These two are set after the last scene change, so they depend on the SaveProgress call below
    // to reach the file.
    run->system->SetHasTapImgItem(true);
    run->system->SetPlayWithoutClock(true);
    run->system->SaveProgress();
  }
  // The block has ended the first run, so Instance() in Start finds the new engine and the values
  // can come only from the file.
  auto second = Start();
  EXPECT_TRUE(second->system->PlayWithoutClock());
  EXPECT_FALSE(second->system->HasTapMagnify());
  EXPECT_TRUE(second->system->HasTapHints());
  EXPECT_TRUE(second->system->HasTapImgItem());
}

TEST_F(PLSystemTest, OtherKeysAreIgnoredAndDroppedAtTheNextSave) {
  // "volume" is a key PLSystem does not know, and the known keys other than hasTapMagnify are left
  // out to show that they take their defaults.
  peeklet::test::WriteFile(m_temp.Path() / "peekletprogress.json", R"({"hasTapMagnify":true,"volume":3})");
  auto run = Start();
  EXPECT_TRUE(run->system->HasTapMagnify());
  EXPECT_FALSE(run->system->HasTapHints());
  run->system->SaveProgress();
  EXPECT_EQ(
      Saved(),
      R"({"hasTapMagnify":true,"hasTapHints":false,"hasTapImgItem":false,"playWithoutClock":false,"language":""})");
}

// One setting with a bad value falls back to its default; the others keep theirs, and the file is
// kept aside before the good ones are saved again.
TEST_F(PLSystemTest, ABadSettingDropsOnlyThatSetting) {
  // "yes" is text where true or false belongs. hasTapImgItem is absent as well and comes back as
  // false.
  const std::string text =
      R"({"hasTapMagnify":"yes","hasTapHints":true,"playWithoutClock":true,"language":"fr"})";
  peeklet::test::WriteFile(m_temp.Path() / "peekletprogress.json", text);
  auto run = Start();
  EXPECT_FALSE(run->system->HasTapMagnify());
  EXPECT_TRUE(run->system->HasTapHints());
  EXPECT_TRUE(run->system->PlayWithoutClock());
  EXPECT_EQ(peeklet::test::ReadFile(m_temp.Path() / "peekletprogress.json.unreadable-1"), text);
  // No save is asked for here: the start itself has already written the repaired settings.
  EXPECT_EQ(
      Saved(),
      R"({"hasTapMagnify":false,"hasTapHints":true,"hasTapImgItem":false,"playWithoutClock":true,"language":"fr"})");
}

TEST_F(PLSystemTest, AnUnreadableSettingsFileIsKeptAsideAndDefaultsAreWritten) {
  // The closing brace is missing, so the text is not JSON and no single setting can be rescued
  // from it, unlike in the test above.
  peeklet::test::WriteFile(m_temp.Path() / "peekletprogress.json", R"({"hasTapMagnify":"yes")");
  auto run = Start();
  EXPECT_FALSE(run->system->HasTapMagnify());
  EXPECT_EQ(peeklet::test::ReadFile(m_temp.Path() / "peekletprogress.json.unreadable-1"),
            R"({"hasTapMagnify":"yes")");
  EXPECT_EQ(
      Saved(),
      R"({"hasTapMagnify":false,"hasTapHints":false,"hasTapImgItem":false,"playWithoutClock":false,"language":""})");
}

TEST_F(PLSystemTest, MusicAndSoundSwitchesActOnTheAudioAndAreOnAgainAtTheNextRun) {
  {
    auto run = Start();
    EXPECT_TRUE(run->system->IsBgmOn());
    EXPECT_TRUE(run->system->IsSfxOn());
    run->system->SetIsBgmOn(false);
    run->system->SetIsSfxOn(false);
    EXPECT_FALSE(run->system->IsBgmOn());
    EXPECT_FALSE(run->system->IsSfxOn());
    // Off is a volume of 0 on the manager, and on is a volume of 1.
    EXPECT_FLOAT_EQ(run->bgm->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(run->sfx->Volume(), 0.0f);
    run->system->SetIsBgmOn(true);
    EXPECT_TRUE(run->system->IsBgmOn());
    EXPECT_FLOAT_EQ(run->bgm->Volume(), 1.0f);
    // Both switches are off when the run ends, so finding them on in the next run shows that they
    // are not stored.
    run->system->SetIsBgmOn(false);
  }
  auto second = Start();
  EXPECT_TRUE(second->system->IsBgmOn());
  EXPECT_TRUE(second->system->IsSfxOn());
}

}  // namespace

namespace {

TEST_F(PLSystemTest, TheChosenLanguageIsSavedAtOnceAndAnUnknownOneMeansTheDevices) {
  {
    auto run = Start();
    run->system->SetLanguage("fr");
    // Neither a scene change nor SaveProgress comes before this check, so SetLanguage does the
    // saving.
    EXPECT_NE(Saved().find("\"language\":\"fr\""), std::string::npos);
  }
  // LoadSavedProgress is static and reads the file with no run alive.
  EXPECT_EQ(PLSystem::LoadSavedProgress().language, "fr");
  auto second = Start();
  EXPECT_EQ(second->system->Language(), "fr");
  // "fr" is the saved choice at this point, so the check below also shows that an unknown code
  // replaces it and does not leave it standing.
  second->system->SetLanguage("tlh");
  EXPECT_EQ(PLSystem::LoadSavedProgress().language, "");
}

}  // namespace
