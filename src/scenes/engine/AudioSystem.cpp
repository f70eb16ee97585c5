/*
 * Builds the audio object tree: a root with the audio system, one child managing effects and
 * another managing music, with the music voice beneath it.
 */
#include "audio/KAudioSystem.h"
#include "audio/KSfxManager.h"
#include "audio/KSound.h"
#include "audio/PlaylistRecords.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/World.h"
#include "scenes/engine/SystemTemplates.h"

namespace scenes {

using namespace platform;
using namespace Kibero::Audio;

// The audio system: 16 effect voices and one music voice at half volume.
GameObject* BuildAudioSystem(GameObject* parent, std::vector<KBgmManager::BgmsData> playlists) {
  World& world = parent->world();
  GameObject* root = world.CreateObject("Audio", parent);
  root->AddComponent<KAudioSystem>();
  auto* sfx = world.CreateObject("Sfx", root)->AddComponent<KSfxManager>();
  sfx->isLazyLoad = true;  // each effect is decoded when first played: start-up decodes none
  // Each call makes a fresh voice under the parent it is given.
  sfx->templateSound = [](GameObject* p) {
    GameObject* voice = p->world().CreateObject("Voice", p);
    voice->AddComponent<AudioSource>();
    voice->AddComponent<KSound>();
    return voice;
  };
  auto* bgm = world.CreateObject("Bgm", root)->AddComponent<KBgmManager>();
  GameObject* music = world.CreateObject("Music", bgm->gameObject());
  music->AddComponent<AudioSource>()->SetVolume(0.5f);
  bgm->soundSource = music->AddComponent<KSound>();
  // The list was taken by value, so it can be moved in without another copy.
  bgm->bgms = std::move(playlists);
  return root;
}

// Loads the playlists from the data folder, then hands them to the overload above.
GameObject* BuildAudioSystem(GameObject* parent) {
  return BuildAudioSystem(parent, LoadPlaylists("data/playlists"));
}

}  // namespace scenes
