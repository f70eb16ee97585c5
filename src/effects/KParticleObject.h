#pragma once
// A pooled particle effect: shown and played when taken from the pool, stopped and hidden when
// released; it goes back to its pool by itself once it has finished.
#include <string>
#include <vector>

#include "effects/IPoolObject.h"
#include "platform/base/Math.h"
#include "platform/gui/ParticleEmitter.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"

namespace Kibero::TwoDee {

class KParticleObject : public Kibero::Generic::IPoolObject {
 public:
  // particle: the effect's root emitter; emitters below it play and stop with it.
  KParticleObject(platform::ParticleEmitter* particle, std::string id);

  std::string ObjId() const override { return _id; }
  void InitPoolObject(Kibero::Generic::KObjectPool* pool) override;
  void OnActivated() override;
  void OnReleased() override;

  void Release();
  void UpdateObject(float dt);

  bool IsPlaying() const;
  platform::Vec3 Position() const;
  void SetPosition(platform::Vec3 p);
  platform::ParticleEmitter* Particle() const { return _particle.Get(); }

 private:
  platform::Ref<platform::ParticleEmitter> _particle;
  std::vector<platform::Child<platform::ParticleEmitter>> m_emitters;  // the root emitter and those below it
  std::string _id;
  Kibero::Generic::KObjectPool* _pool = nullptr;
  bool _playing = false;
};

}  // namespace Kibero::TwoDee
