#pragma once
// Templates of the framework's persistent systems with their look: the alert box, the busy
// indicator, the scene-change curtain and the audio system. Each builds the system's object under
// parent (the engine object) and returns it; their canvases draw above every scene.
#include <vector>

#include "audio/KBgmManager.h"
#include "platform/scene/GameObject.h"

namespace scenes {

platform::GameObject* BuildSceneLoaderSystem(platform::GameObject* parent);
platform::GameObject* BuildAlertSystem(platform::GameObject* parent);
platform::GameObject* BuildLoaderSystem(platform::GameObject* parent);
platform::GameObject* BuildAudioSystem(platform::GameObject* parent,
                                       std::vector<Kibero::Audio::KBgmManager::BgmsData> playlists);

}  // namespace scenes
