/*
 * Turns touch movement into particles taken from the scene's pool. Setup has two steps:
 * initialisation only subscribes to the scene start, and the start handler finds the pool and
 * listens to the touch surface.
 */
#include "effects/KParticlePlayer.h"

#include "platform/gui/RectTransformUtility.h"
#include "util/Assert.h"

namespace Kibero::TwoDee {

void KParticlePlayer::InitSceneController(Kibero::Core::ISceneStarter& sceneStarter) {
  // The pool is looked up only at scene start, when every controller has been initialised.
  Listen(sceneStarter.OnStartSceneController(), [this](Kibero::Core::ISceneStarter& s) { OnStart(s); });
}

void KParticlePlayer::OnStart(Kibero::Core::ISceneStarter& starter) {
  m_particlePool = starter.GetController<KParticlePool>(true);
  Assert::Null(m_particlePool, "KParticlePlayer needs a particle pool");
  Assert::Null(touchSurface, "KParticlePlayer needs a touch surface");
  // A second start must not listen again, or each movement would play two particles.
  if (!touchSurface || m_subscribed) return;
  m_subscribed = touchSurface;
  Listen(touchSurface->OnMovingTouch,
         [this](const Kibero::UI::KTouchSurface::Touch& t) { PlayParticle(swipeParticleId, t.ScreenPos()); });
}

void KParticlePlayer::PlayParticle(const std::string& particleId, platform::Vec2 screenPos) {
  if (particleId.empty()) return;
  // Without a camera the conversion is left to RectTransformUtility, which is given null in its
  // place.
  platform::Vec3 world = renderCamera
                             ? renderCamera->ScreenToWorldPoint({screenPos, 0})
                             : platform::RectTransformUtility::ScreenToWorldPoint(nullptr, screenPos);
  PlayParticle(particleId, world);
}

void KParticlePlayer::PlayParticle(const std::string& particleId, platform::Vec3 worldPos) {
  // An empty id means no effect is wanted; a missing pool makes the call do nothing.
  if (particleId.empty() || !m_particlePool) return;
  m_particlePool->Activate(particleId, worldPos);
}

}  // namespace Kibero::TwoDee
