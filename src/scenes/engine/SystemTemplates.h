#pragma once
// Templates of the engine's systems with their look. Each builds the system's object under parent
// (the engine object) and returns it; their canvases draw above every scene.
#include <vector>

#include "audio/KBgmManager.h"
#include "platform/scene/GameObject.h"

namespace scenes {

platform::GameObject* BuildSceneLoaderSystem(platform::GameObject* parent);
platform::GameObject* BuildAlertSystem(platform::GameObject* parent);
platform::GameObject* BuildLoaderSystem(platform::GameObject* parent);
// The ad system (KAdSystem) with its provider and one ad of each kind.
platform::GameObject* BuildAdSystem(platform::GameObject* parent);
// The content system (PLHogSystem) on the built-in pools, and the kids app system (PLSystem).
platform::GameObject* BuildContentSystem(platform::GameObject* parent);
platform::GameObject* BuildAppSystem(platform::GameObject* parent);
// The child's sticker book (PLStickerBook).
platform::GameObject* BuildStickerSystem(platform::GameObject* parent);
platform::GameObject* BuildParentalSystem(platform::GameObject* parent);
platform::GameObject* BuildPromoSystem(platform::GameObject* parent);
platform::GameObject* BuildRateUsSystem(platform::GameObject* parent);
platform::GameObject* BuildArcadeSystem(platform::GameObject* parent);
// The on-screen log (VGLogger), disabled until enabled.
platform::GameObject* BuildLoggerSystem(platform::GameObject* parent);
// Music from the playlists data file.
platform::GameObject* BuildAudioSystem(platform::GameObject* parent);
platform::GameObject* BuildAudioSystem(platform::GameObject* parent,
                                       std::vector<Kibero::Audio::KBgmManager::BgmsData> playlists);

}  // namespace scenes
