/*
 * Turns sprite names and a look into a template, a function that builds emitter objects under the
 * parent it is given, and sets up the pool object that holds such templates. The sprites are
 * looked up once, when the template is made. The returned function keeps its own copies of the
 * name, pictures and look, so it can outlive the call.
 */
#include "scenes/kit/Particles.h"

#include "platform/gui/RectTransform.h"
#include "scenes/kit/Picture.h"

namespace scenes::kit {

using namespace platform;

Template ParticleEffect(const std::string& name, std::vector<std::string> sprites, const BurstLook& look) {
  std::vector<SpritePtr> pictures;
  // Names that give no sprite are dropped, so the pictures after them move up and the first one
  // found goes on the root.
  for (const std::string& s : sprites)
    if (SpritePtr p = SpriteNamed(s)) pictures.push_back(p);
  return [name, pictures, look](GameObject* parent) {
    GameObject* root = parent->world().CreateObject(name, parent);
    // The i == 0 test runs the loop once even without pictures, so the root still gets an emitter,
    // only with no sprite set. With three pictures and the name Stars, the children are Stars1 and
    // Stars2.
    for (std::size_t i = 0; i < pictures.size() || i == 0; ++i) {
      GameObject* go = i == 0 ? root : parent->world().CreateObject(name + std::to_string(i), root);
      auto* e = go->AddComponent<ParticleEmitter>();
      ParticleEmitter::Settings s;
      s.duration = 0.1f;
      s.bursts = {{0, look.count}};
      s.speed = look.speed;
      s.lifetime = look.life;
      s.size = look.size;
      s.rotation = {0, 360};
      s.angularVelocity = {-180, 180};
      s.direction = look.direction;
      s.spread = look.spread;
      s.gravity = look.gravity;
      s.startColor = look.from;
      s.endColor = look.to;
      s.endSizeFactor = look.endSize;
      e->SetSettings(s);
      if (i < pictures.size()) e->SetSprite(pictures[i]);
    }
    return root;
  };
}

Kibero::TwoDee::KParticlePool* ParticlePool(
    GameObject* parent, const std::string& name,
    std::vector<Kibero::TwoDee::KParticlePool::TemplateConfig> templates) {
  GameObject* go = parent->world().CreateObject(name, parent);
  AddRectTransform(go)->Stretch();
  auto* pool = go->AddComponent<Kibero::TwoDee::KParticlePool>();
  pool->templates = std::move(templates);
  return pool;
}

}  // namespace scenes::kit
