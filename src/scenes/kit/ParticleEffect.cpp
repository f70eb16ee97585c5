/*
 * Turns effect descriptions into templates that build particle emitters. StarBurst, SparkleTrail
 * and Confetti only return data; ParticleEffect keeps that data in a closure, and AddBurst copies
 * it into an emitter each time the template runs. ParticlePool creates the pool object that such
 * templates are handed to.
 */
#include "scenes/kit/ParticleEffect.h"

#include <cstdint>
#include <string>

#include "platform/gui/RectTransform.h"
#include "platform/render/Sprite.h"
#include "ui/UiShapes.h"

namespace scenes::kit {

using namespace platform;

// This effect is the default values of EffectLook, so changing those defaults changes it.
EffectLook StarBurst() { return {}; }

EffectLook SparkleTrail() {
  return {.sprite = "sprites/fx/sparkle",
          .count = 2,
          .speed = {20, 80},
          .lifetime = {0.35f, 0.55f},
          .size = {26, 42},
          .gravity = {0, 0},
          .endColor = Color(1, 0.9f, 0.5f, 0)};
}

EffectLook Confetti(int colour) {
  // The double remainder keeps the number in the sprite name between 0 and 4 for negative input
  // too: 7 gives 2, and -1 gives (-1 + 5) % 5 = 4.
  return {.sprite = "sprites/fx/confetti_" + std::to_string(((colour % 5) + 5) % 5),
          .count = 24,
          .speed = {500, 900},
          .lifetime = {1.2f, 1.8f},
          .size = {28, 44},
          .gravity = {0, -900},
          .endColor = Color(1, 1, 1, 0.2f),
          .endSizeFactor = 0.8f,
          .spread = 70};
}

namespace {
void AddBurst(GameObject* go, const EffectLook& look, std::uint32_t seed) {
  auto* emitter = go->AddComponent<ParticleEmitter>();
  emitter->SetSeed(seed);  // bursts of one effect must not fly the same paths on top of each other
  ParticleEmitter::Settings s;
  s.duration = 0.1f;
  s.bursts = {{0, look.count}};
  s.speed = look.speed;
  s.lifetime = look.lifetime;
  s.size = look.size;
  s.rotation = {0, 360};
  s.angularVelocity = {-180, 180};
  s.gravity = look.gravity;
  s.startColor = look.startColor;
  s.endColor = look.endColor;
  s.endSizeFactor = look.endSizeFactor;
  s.spread = look.spread;
  s.direction = look.direction;
  emitter->SetSettings(s);
  SpritePtr sprite = Sprite::Load(look.sprite);
  // A disc replaces a sprite that does not load, so the burst still shows.
  emitter->SetSprite(sprite ? sprite : Kibero::UI::UiShapes::Disc());
}
}  // namespace

Template ParticleEffect(const std::string& name, const EffectLook& look) {
  // Naming the vector type picks the overload below, which does the work for one look as for
  // several.
  return ParticleEffect(name, std::vector<EffectLook>{look});
}

Template ParticleEffect(const std::string& name, const std::vector<EffectLook>& looks) {
  // The name and looks are captured by value because the template can run long after the caller's
  // arguments are gone. With an empty list it builds an object without an emitter.
  return [name, looks](GameObject* parent) {
    // The first burst on the effect's own object, the others on its children: the pool plays the
    // emitters below the object it takes.
    GameObject* go = parent->world().CreateObject(name, parent);
    // Seeds step by 7919, giving 12345, 20264, 28183 and so on. They depend only on the index, so
    // every object built from one template gets the same seeds.
    for (std::size_t i = 0; i < looks.size(); ++i)
      AddBurst(i == 0 ? go : parent->world().CreateObject(name + std::to_string(i), go), looks[i],
               static_cast<std::uint32_t>(12345 + 7919 * i));
    return go;
  };
}

Kibero::TwoDee::KParticlePool* ParticlePool(
    GameObject* parent, const std::string& name,
    std::vector<Kibero::TwoDee::KParticlePool::TemplateConfig> templates) {
  GameObject* go = parent->world().CreateObject(name, parent);
  // The pool's rectangle stretches with its parent instead of having a size of its own.
  AddRectTransform(go)->Stretch();
  auto* pool = go->AddComponent<Kibero::TwoDee::KParticlePool>();
  pool->templates = std::move(templates);
  return pool;
}

}  // namespace scenes::kit
