#pragma once
// Particle effects: a burst template from a few pictures, and the scene's pool that plays them by id.
//
//   auto fx = kit::ParticleEffect("Stars", {"sprites/fx/star", "sprites/fx/sparkle"}, {.count = 8});
//   kit::ParticlePool(canvas, "Particles", {{fx, "star_burst", 2, true}});
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/gui/ParticleEmitter.h"
#include "platform/scene/World.h"
#include "util/effects/KParticlePool.h"

namespace scenes::kit {

struct BurstLook {
  int count = 8;  // particles of each picture
  platform::FloatRange speed{250, 520};
  platform::FloatRange life{0.6f, 1.0f};
  platform::FloatRange size{36, 60};
  platform::Vec2 gravity{0, -700};
  float direction = 90;  // degrees counter-clockwise from +x
  float spread = 360;    // full cone angle
  platform::Color from = platform::Color::White();
  platform::Color to = platform::Color(1, 1, 1, 0);
  float endSize = 0.4f;  // size at the end of a particle's life, as a factor
};

// A template of one effect: a burst of each picture, the first on the effect's root, the others
// on children that play and stop with it.
platform::Template ParticleEffect(const std::string& name, std::vector<std::string> sprites,
                                  const BurstLook& look = {});

// The scene's particle pool (a scene controller: list its object in the scene starter).
Kibero::TwoDee::KParticlePool* ParticlePool(
    platform::GameObject* parent, const std::string& name,
    std::vector<Kibero::TwoDee::KParticlePool::TemplateConfig> templates);

}  // namespace scenes::kit
