/*
 * Puts together the level's frame animations, hint hand and particle pool from the kit's building
 * blocks. The particle looks start as presets and are changed as local copies before they go into
 * templates.
 */
#include "scenes/level/LevelEffects.h"

#include "anim/VGAnims.h"
#include "scenes/kit/ParticleEffect.h"
#include "scenes/kit/Picture.h"
#include "scenes/kit/Place.h"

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
  // A prefix of "ring_" with a count of 3 loads ring_0, ring_1 and ring_2. A frame that is missing
  // is still added, as a null, so the later frames keep their places.
  for (int i = 0; i < count; ++i) data.sprites.push_back(kit::SpriteNamed(prefix + std::to_string(i)));
  data.duration = {frameSeconds, frameSeconds};
  data.loop = loops;
  // The data is copied into the list here, so it has to be complete by this point.
  anims->Anims = {data};
  img->gameObject()->SetActive(false);  // shown only while it plays
  return anims;
}

RectTransform* HandPicture(GameObject* parent) {
  Image* hand =
      kit::Picture(parent, "Hand", kit::Center({}, {150, 150}), "sprites/ui/hand", {.fit = kit::Fit::Aspect});
  RectTransform* rt = hand->Rect();
  // On the 150 unit picture this point is 45 units from the left and 7.5 below the top, and it is
  // what lands on a position given to the rectangle.
  rt->SetPivot({0.3f, 0.95f});
  return rt;
}

GameObject* Particles(GameObject* canvas) {
  kit::EffectLook stars = kit::StarBurst();
  stars.count = 12;
  stars.lifetime = {0.45f, 0.8f};
  stars.gravity = {0, -500};
  kit::EffectLook sparkles = kit::SparkleTrail();
  sparkles.count = 10;
  sparkles.speed = {120, 360};
  std::vector<kit::EffectLook> confetti;
  for (int colour = 0; colour < 5; ++colour) confetti.push_back(kit::Confetti(colour));
  kit::EffectLook bigStars = kit::StarBurst();
  bigStars.size = {44, 70};
  // Added after the five colours, so the confetti effect is made of six looks.
  confetti.push_back(bigStars);
  // The star_burst effect joins 12 stars with 10 sparkles; stars reuses the same sparkles alone.
  // Each id here repeats the name given to its template.
  auto* pool =
      kit::ParticlePool(canvas, "Particles",
                        {{kit::ParticleEffect("star_burst", {stars, sparkles}), "star_burst", 3, true},
                         {kit::ParticleEffect("stars", sparkles), "stars", 3, true},
                         {kit::ParticleEffect("confettis", confetti), "confettis", 1, true}});
  return pool->gameObject();
}

}  // namespace scenes::level
