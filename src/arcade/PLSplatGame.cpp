/*
 * Adds screens, sounds and particles to the arcade game, whose clock and score stay in the base
 * class. Setup finds the helpers, then listens for the end of the game and for pause changes. The
 * sound manager and the particle pool may be absent: each use checks for null, and the game runs
 * on without that effect.
 */
#include "arcade/PLSplatGame.h"

#include "arcade/KArcShootSystem.h"
#include "arcade/Settings.h"
#include "arcade/SplatLookup.h"
#include "core/KCoreExt.h"
#include "core/KTaskQueue.h"
#include "ui/VGSettings.h"
#include "util/MathExtensions.h"

namespace Velgra::Peeklet {

void PLSplatGame::InitSceneController(Kibero::Core::ISceneStarter& sceneStarter) {
  // Must run first: both lookups below go through SceneStarter(), which is null until the
  // controller is set up.
  KArcShootGameController::InitSceneController(sceneStarter);
  _sfx = FindSfx(*this);
  _particlePool = FindParticlePool(*this);
  if (auto* engine = sceneStarter.Engine())
    _sceneLoader = engine->GetSystem<Kibero::Tasks::KTaskQueue>(false);
  if (screenManager) screenManager->InitScreenManager(&sceneStarter);
  Bind(screenManager);
  Listen(OnEndGame, [this] { OnEnd(); });
  Listen(IsPaused, [this](const bool&) { PlayTapSfx(); });
}

void PLSplatGame::Back() { LoadScene(std::string(Kibero::ArcadeShooting::Settings::SceneMenu)); }

void PLSplatGame::Restart() { Kibero::KCoreExt::RestartScene(_sceneLoader); }

void PLSplatGame::LoadScene(const std::string& sceneName) {
  if (auto* system = System()) system->SaveProgress();
  PlayTapSfx();
  Kibero::KCoreExt::LoadScene(_sceneLoader, sceneName);
}

void PLSplatGame::PlayTapSfx() { PlaySfx(sfxTap); }

void PLSplatGame::OnEnd() {
  if (imgEndLogo && !endLogoSprites.empty())
    imgEndLogo->SetSprite(endLogoSprites[static_cast<std::size_t>(
        Kibero::MathExtensions::RandomBetween(0, static_cast<int>(endLogoSprites.size())))]);
  if (screenManager) screenManager->ShowScreen(std::string(ScreenEnd));
  // The upper bound is exclusive, as in the index draws, so this yields 0 or 1: 1 picks a random
  // cheer, 0 the party sound.
  if (Kibero::MathExtensions::RandomBetween(0, 2) == 1) {
    const auto& cheers = VGSettings::SfxGoodJobs;
    PlaySfx(cheers[static_cast<std::size_t>(
        Kibero::MathExtensions::RandomBetween(0, static_cast<int>(cheers.size())))]);
  } else {
    PlaySfx(sfxSmartyParty);
  }
  if (_particlePool) _particlePool->Activate(std::string(ParticleEnd), transform().Position());
}

void PLSplatGame::PlaySfx(std::string_view name) {
  if (_sfx) _sfx->PlaySound(std::string(name));
}

}  // namespace Velgra::Peeklet
