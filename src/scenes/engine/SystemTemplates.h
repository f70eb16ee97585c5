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

// Paths (World::Find) of the systems' objects that tests and automation reach.
namespace engine_path {
// clang-format off
inline constexpr const char* kAlertButtons = "Engine/Alert/Box/Buttons";
inline constexpr const char* kAlertYes = "Engine/Alert/Box/Buttons/Yes";
inline constexpr const char* kAlertNo = "Engine/Alert/Box/Buttons/No";
inline constexpr const char* kGateBox = "Engine/ParentalGate/Box";
inline constexpr const char* kGateClose = "Engine/ParentalGate/Box/Close";
inline constexpr const char* kGateQuestion = "Engine/ParentalGate/Box/Question";
inline constexpr const char* kPromoSidebar = "Engine/Promo/PromoSidebar";
inline constexpr const char* kPromoCard = "Engine/Promo/PromoPopup/Card";
inline constexpr const char* kPromoClose = "Engine/Promo/PromoPopup/Card/Close";
inline constexpr const char* kPromoGet = "Engine/Promo/PromoPopup/Card/Get";
inline constexpr const char* kRateUsBox = "Engine/RateUs/RateUsCanvas/Box";
inline constexpr const char* kRateUsClose = "Engine/RateUs/RateUsCanvas/Box/Close";
inline constexpr const char* kRateUsHate = "Engine/RateUs/RateUsCanvas/Box/Hate";
inline constexpr const char* kRateUsLove = "Engine/RateUs/RateUsCanvas/Box/Love";
inline constexpr const char* kCurtain = "Engine/SceneLoader/Curtain";
// clang-format on
}  // namespace engine_path

}  // namespace scenes
