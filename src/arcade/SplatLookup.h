#pragma once
// The splat game's components reach the scene's sound effects and particle effects through the
// game controller's scene starter.
#include "arcade/KArcShootGameController.h"
#include "audio/KAudioSystem.h"
#include "audio/KSfxManager.h"
#include "core/KEngine.h"
#include "effects/KParticlePool.h"

namespace Velgra::Peeklet {

inline Kibero::Audio::KSfxManager* FindSfx(const Kibero::ArcadeShooting::KArcShootGameController& gc) {
  auto* starter = gc.SceneStarter();
  auto* engine = starter ? starter->Engine() : nullptr;
  auto* audio = engine ? engine->GetSystem<Kibero::Audio::KAudioSystem>(false) : nullptr;
  return audio ? audio->GetManager<Kibero::Audio::KSfxManager>() : nullptr;
}

inline Kibero::TwoDee::KParticlePool* FindParticlePool(
    const Kibero::ArcadeShooting::KArcShootGameController& gc) {
  auto* starter = gc.SceneStarter();
  return starter ? starter->GetController<Kibero::TwoDee::KParticlePool>(false) : nullptr;
}

}  // namespace Velgra::Peeklet
