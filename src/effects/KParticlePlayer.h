#pragma once
// Plays particle effects of the scene's KParticlePool by id, and a swipe trail wherever a finger
// moves over its touch surface.
#include <string>

#include "core/ISceneController.h"
#include "core/ISceneStarter.h"
#include "effects/KParticlePool.h"
#include "platform/base/Math.h"
#include "platform/gui/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/KTouchSurface.h"

namespace Kibero::TwoDee {

class KParticlePlayer : public platform::Component, public Kibero::Core::ISceneController {
 public:
  // Scene data.
  platform::Ref<platform::Camera> renderCamera;
  platform::Ref<Kibero::UI::KTouchSurface> touchSurface;
  std::string swipeParticleId;

  void InitSceneController(Kibero::Core::ISceneStarter& sceneStarter) override;
  void UpdateSceneController(float) override {}

  void PlayParticle(const std::string& particleId, platform::Vec2 screenPos);
  void PlayParticle(const std::string& particleId, platform::Vec3 worldPos);

  KParticlePool* ParticlePool() const { return m_particlePool.Get(); }

 private:
  void OnStart(Kibero::Core::ISceneStarter& starter);

  platform::Ref<KParticlePool> m_particlePool;
  platform::Ref<Kibero::UI::KTouchSurface> m_subscribed;
};

}  // namespace Kibero::TwoDee
