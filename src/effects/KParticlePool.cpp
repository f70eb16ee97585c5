/*
 * Keeps the clones of the scene's effect templates and lends them out by id. Initialisation makes
 * a first batch per template, then gives the pool a callback that makes another batch when an id
 * runs out, if its template allows that. The clones are owned and updated here, while the pool
 * receives raw pointers to them.
 */
#include "effects/KParticlePool.h"

#include "platform/scene/GameObject.h"

namespace Kibero::TwoDee {

void KParticlePool::InitSceneController(Kibero::Core::ISceneStarter&) {
  for (const auto& config : templates) Clone(config);
  _pool.OnPoolEmpty = [this](const std::string& id) {
    for (const auto& config : templates) {
      if (config.id != id) continue;
      if (!config.cloneWhenEmpty) return false;
      Clone(config);
      return true;
    }
    return false;
  };
}

void KParticlePool::Clone(const TemplateConfig& config) {
  for (int i = 0; i < config.initCount; ++i) {
    platform::GameObject* go = world().Instantiate(config.templ, gameObject());
    auto* emitter = go ? go->GetComponentInChildren<platform::ParticleEmitter>(true) : nullptr;
    // A clone without an emitter is left out, so fewer than initCount effects may be added.
    if (!emitter) continue;
    _objects.push_back(std::make_unique<KParticleObject>(emitter, config.id));
    _pool.Add(_objects.back().get());
  }
}

void KParticlePool::UpdateSceneController(float dt) {
  for (auto& obj : _objects) obj->UpdateObject(dt);
}

KParticleObject* KParticlePool::Activate(const std::string& id, platform::Vec3 worldPos) {
  auto* obj = static_cast<KParticleObject*>(_pool.Get(id));
  if (!obj) return nullptr;
  obj->SetPosition({worldPos.x, worldPos.y, obj->Position().z});
  return obj;
}

bool KParticlePool::Stop(const std::string& id) { return _pool.TryRelease(id); }

}  // namespace Kibero::TwoDee
