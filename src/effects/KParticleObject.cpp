/*
 * Plays a group of emitters as one pooled effect. The pool calls OnActivated to start them;
 * UpdateObject then watches until none is playing and hands the object back through Release, which
 * leads the pool to call OnReleased.
 */
#include "effects/KParticleObject.h"

#include "effects/KObjectPool.h"
#include "platform/scene/GameObject.h"

namespace Kibero::TwoDee {

KParticleObject::KParticleObject(platform::ParticleEmitter* particle, std::string id)
    : _particle(particle), _id(std::move(id)) {
  if (particle) m_emitters = platform::FindComponents<platform::ParticleEmitter>(particle->gameObject());
}

void KParticleObject::InitPoolObject(Kibero::Generic::KObjectPool* pool) {
  _pool = pool;
  // Puts a newly pooled effect into the same stopped, hidden state as a returned one.
  OnReleased();
}

void KParticleObject::OnActivated() {
  if (!_particle) return;
  _particle->gameObject()->SetActive(true);
  for (auto* e : m_emitters) e->Play();
  _playing = true;
}

void KParticleObject::OnReleased() {
  if (!_particle) return;
  for (auto* e : m_emitters) e->Stop(true);
  _particle->gameObject()->SetActive(false);
}

void KParticleObject::Release() {
  // Cleared first, so that later updates do not hand the object back again.
  _playing = false;
  if (_pool) _pool->Release(this);
}

void KParticleObject::UpdateObject(float) {
  // The flag tells an effect that has finished from one that is idle; neither has a playing
  // emitter.
  if (_playing && !IsPlaying()) Release();
}

bool KParticleObject::IsPlaying() const {
  if (!_particle) return false;
  for (auto* e : m_emitters)
    if (e->IsPlaying()) return true;
  return false;
}

platform::Vec3 KParticleObject::Position() const {
  return _particle ? _particle->transform().Position() : platform::Vec3{};
}

void KParticleObject::SetPosition(platform::Vec3 p) {
  if (_particle) _particle->transform().SetPosition(p);
}

}  // namespace Kibero::TwoDee
