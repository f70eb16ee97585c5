#pragma once
// Particle effects in one call: a template of a one-shot burst of one picture, and the scene's pool.
//
//   kit::ParticlePool(canvas, "Particles", {
//       {kit::ParticleEffect("star_burst", kit::StarBurst()), "star_burst", 3, true},
//       {kit::ParticleEffect("trail", {.sprite = "sprites/fx/sparkle", .count = 2}), "trail", 12, true}});
#include <string>
#include <vector>

#include "effects/KParticlePool.h"
#include "platform/gui/ParticleEmitter.h"
#include "platform/scene/World.h"

namespace scenes::kit {

struct EffectLook {
  std::string sprite = "sprites/fx/star";
  int count = 16;  // particles in the burst
  platform::FloatRange speed{250, 520};
  platform::FloatRange lifetime{0.6f, 1.0f};
  platform::FloatRange size{36, 60};
  platform::Vec2 gravity{0, -700};
  platform::Color startColor = platform::Color::White();
  platform::Color endColor = platform::Color(1, 1, 1, 0);
  float endSizeFactor = 0.4f;
  float spread = 360;    // cone, degrees
  float direction = 90;  // degrees counter-clockwise from +x
};

// Stars flying out and falling (celebrations, arrivals).
EffectLook StarBurst();
// A few small sparkles that stay where they are born (a finger's trail).
EffectLook SparkleTrail();
// Coloured paper shooting up and falling.
EffectLook Confetti(int colour);

platform::Template ParticleEffect(const std::string& name, const EffectLook& look);
// Several bursts that play together as one effect (confetti of every colour with stars).
platform::Template ParticleEffect(const std::string& name, const std::vector<EffectLook>& looks);
Kibero::TwoDee::KParticlePool* ParticlePool(
    platform::GameObject* parent, const std::string& name,
    std::vector<Kibero::TwoDee::KParticlePool::TemplateConfig> templates);

}  // namespace scenes::kit
