#include <gtest/gtest.h>

#include "audio/KAudioSystem.h"
#include "audio/KBgmManager.h"
#include "audio/KSfxManager.h"
#include "content/Consts.h"
#include "core/KEngine.h"
#include "hog/HogGameController.h"
#include "hog/VGHogGameBtnSound.h"
#include "kids/PLSystem.h"
#include "platform/io/DataFolder.h"
#include "support/LevelFixture.h"

using peeklet::test::LevelFixture;
using Velgra::Hog::VGHogGameBtnSound;

namespace {

Kibero::Audio::KAudioSystem& Audio() {
  return *Kibero::Core::KEngine::Instance()->GetSystem<Kibero::Audio::KAudioSystem>();
}

// The level's sound button switches the sound effects, and only them, straight on the sound
// manager: its icon follows, the tap is heard once sound is back on, and nothing is saved.
TEST(VGHogGameBtnSoundTest, TapsSwitchTheSoundEffectsAndSaveNothing) {
  LevelFixture f;
  ASSERT_TRUE(f.SelectBundled("park", "picture", 0));
  ASSERT_TRUE(f.Load());
  auto* sfx = Audio().GetManager<Kibero::Audio::KSfxManager>();
  auto* bgm = Audio().GetManager<Kibero::Audio::KBgmManager>();
  auto* button = f.world.Find(level_path::kSoundButton)->GetComponent<VGHogGameBtnSound>();
  ASSERT_TRUE(button);
  ASSERT_EQ(button->type, VGHogGameBtnSound::Type::Sfx);
  EXPECT_TRUE(button->IsOn());
  EXPECT_EQ(button->img->GetSprite(), button->sprOn);
  // whatever the app saves is written again only by someone else
  ASSERT_TRUE(platform::DataFolder::Delete(Velgra::Peeklet::PLSystem::ProgressFilename));
  ASSERT_TRUE(platform::DataFolder::Delete(Velgra::Hog::Consts::ProgressFileName));

  f.Tap(level_path::kSoundButton);
  EXPECT_FALSE(button->IsOn());
  EXPECT_EQ(button->img->GetSprite(), button->sprOff);
  EXPECT_EQ(sfx->Volume(), 0.0f);
  EXPECT_EQ(bgm->Volume(), 1.0f);

  sfx->StopAllAudio();
  f.Tap(level_path::kSoundButton);
  EXPECT_TRUE(button->IsOn());
  EXPECT_EQ(button->img->GetSprite(), button->sprOn);
  EXPECT_EQ(sfx->Volume(), 1.0f);
  EXPECT_TRUE(sfx->IsSoundPlaying(Velgra::Hog::Consts::SfxTap));
  f.Step(30);
  EXPECT_FALSE(platform::DataFolder::Exists(Velgra::Peeklet::PLSystem::ProgressFilename));
  EXPECT_FALSE(platform::DataFolder::Exists(Velgra::Hog::Consts::ProgressFileName));
}

// At level start the button shows what the sound manager is set to.
TEST(VGHogGameBtnSoundTest, StartsFromTheSoundManagersVolume) {
  LevelFixture f;
  ASSERT_TRUE(f.SelectBundled("park", "picture", 0));
  Audio().GetManager<Kibero::Audio::KSfxManager>()->SetVolume(0);
  ASSERT_TRUE(f.Load());
  auto* button = f.world.Find(level_path::kSoundButton)->GetComponent<VGHogGameBtnSound>();
  EXPECT_FALSE(button->IsOn());
  EXPECT_EQ(button->img->GetSprite(), button->sprOff);
  f.Tap(level_path::kSoundButton);
  EXPECT_EQ(Audio().GetManager<Kibero::Audio::KSfxManager>()->Volume(), 1.0f);
}

}  // namespace
