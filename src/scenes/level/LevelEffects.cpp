#include "scenes/level/LevelEffects.h"

#include "anim/VGAnims.h"
#include "platform/gui/ParticleEmitter.h"
#include "scenes/kit/Picture.h"
#include "scenes/kit/Place.h"
#include "util/effects/KParticlePool.h"

namespace scenes::level {

using namespace platform;
namespace kit = scenes::kit;

Velgra::VGAnims* FrameAnim(GameObject* parent, const std::string& name, const std::string& prefix, int count,
                           float size, float frameSeconds, int loops) {
  Image* img =
      kit::Picture(parent, name, kit::Center({}, {size, size}), SpritePtr{}, {.fit = kit::Fit::Aspect});
  auto* anims = img->gameObject()->AddComponent<Velgra::VGAnims>();
  Velgra::VGAnims::HogAnimData data;
  data.id = name;
  for (int i = 0; i < count; ++i) data.sprites.push_back(kit::SpriteNamed(prefix + std::to_string(i)));
  data.duration = {frameSeconds, frameSeconds};
  data.loop = loops;
  anims->Anims = {data};
  img->gameObject()->SetActive(false);  // shown only while it plays
  return anims;
}

RectTransform* HandPicture(GameObject* parent) {
  Image* hand =
      kit::Picture(parent, "Hand", kit::Center({}, {150, 150}), "sprites/ui/hand", {.fit = kit::Fit::Aspect});
  RectTransform* rt = hand->Rect();
  rt->SetPivot({0.3f, 0.95f});
  return rt;
}

namespace {

struct Burst {
  const char* sprite;
  int count;
  FloatRange speed, life, size;
  Vec2 gravity;
  Color from, to;
  float spread = 360;
};

void AddEmitter(GameObject* go, const Burst& b) {
  auto* e = go->AddComponent<ParticleEmitter>();
  ParticleEmitter::Settings s;
  s.duration = 0.1f;
  s.bursts = {{0, b.count}};
  s.speed = b.speed;
  s.lifetime = b.life;
  s.size = b.size;
  s.rotation = {0, 360};
  s.angularVelocity = {-240, 240};
  s.gravity = b.gravity;
  s.startColor = b.from;
  s.endColor = b.to;
  s.endSizeFactor = 0.5f;
  s.spread = b.spread;
  e->SetSettings(s);
  e->SetSprite(kit::SpriteNamed(b.sprite));
}

Template Effect(const std::string& name, std::vector<Burst> bursts) {
  return [name, bursts](GameObject* parent) {
    // The first emitter on the effect's own object, the others on its children, so the pool's
    // object plays them all.
    GameObject* go = parent->world().CreateObject(name, parent);
    AddRectTransform(go);
    AddEmitter(go, bursts.front());
    for (std::size_t i = 1; i < bursts.size(); ++i) {
      GameObject* child = parent->world().CreateObject(name + std::to_string(i), go);
      AddRectTransform(child);
      AddEmitter(child, bursts[i]);
    }
    return go;
  };
}

}  // namespace

GameObject* Particles(GameObject* canvas) {
  GameObject* go = kit::Node(canvas, "Particles", kit::Fill());
  auto* pool = go->AddComponent<Kibero::TwoDee::KParticlePool>();
  const Color clear(1, 1, 1, 0);
  pool->templates = {
      {Effect(
           "star_burst",
           {{"sprites/fx/star", 12, {260, 560}, {0.45f, 0.8f}, {34, 60}, {0, -500}, Color::White(), clear},
            {"sprites/fx/sparkle", 10, {120, 360}, {0.35f, 0.6f}, {28, 48}, {0, 0}, Color::White(), clear}}),
       "star_burst", 3, true},
      {Effect(
           "stars",
           {{"sprites/fx/sparkle", 10, {80, 260}, {0.35f, 0.6f}, {26, 44}, {0, 0}, Color::White(), clear}}),
       "stars", 3, true},
      {Effect(
           "confettis",
           {{"sprites/fx/confetti_0",
             26,
             {500, 1100},
             {1.6f, 2.4f},
             {30, 46},
             {0, -900},
             Color::White(),
             Color::White(),
             120},
            {"sprites/fx/confetti_1",
             26,
             {500, 1100},
             {1.6f, 2.4f},
             {30, 46},
             {0, -900},
             Color::White(),
             Color::White(),
             120},
            {"sprites/fx/confetti_2",
             26,
             {500, 1100},
             {1.6f, 2.4f},
             {30, 46},
             {0, -900},
             Color::White(),
             Color::White(),
             120},
            {"sprites/fx/confetti_3",
             26,
             {500, 1100},
             {1.6f, 2.4f},
             {30, 46},
             {0, -900},
             Color::White(),
             Color::White(),
             120},
            {"sprites/fx/confetti_4",
             26,
             {500, 1100},
             {1.6f, 2.4f},
             {30, 46},
             {0, -900},
             Color::White(),
             Color::White(),
             120},
            {"sprites/fx/star", 14, {300, 800}, {1.0f, 1.6f}, {40, 64}, {0, -700}, Color::White(), clear}}),
       "confettis", 1, true},
  };
  return go;
}

}  // namespace scenes::level
