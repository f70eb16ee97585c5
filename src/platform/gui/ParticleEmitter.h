#pragma once
// A particle emitter: bursts and a steady rate, random lifetime, speed, size and rotation within
// ranges, gravity, colour and size over life, one sprite. Particles live in the emitter's local
// space (units of its parent: canvas units on a canvas, world units outside).
#include <cstdint>
#include <random>
#include <vector>

#include "platform/gui/Renderer.h"
#include "platform/render/Sprite.h"

namespace platform {

struct FloatRange {
  float min = 0, max = 0;
};

class ParticleEmitter : public Renderer {
 public:
  struct Burst {
    float time = 0;  // seconds after Play
    int count = 10;
  };
  struct Particle {
    Vec2 pos, velocity;
    float age = 0, lifetime = 1, size = 1, rotation = 0, spin = 0;
  };
  struct Settings {
    float duration = 1;  // seconds of one emission cycle
    bool loop = false;
    bool playOnAwake = false;
    float rateOverTime = 0;  // particles per second
    std::vector<Burst> bursts;
    FloatRange lifetime{1, 1};
    FloatRange speed{100, 100};
    FloatRange size{20, 20};
    FloatRange rotation{0, 0};         // start angle, degrees
    FloatRange angularVelocity{0, 0};  // degrees per second
    float direction = 90;              // degrees counter-clockwise from +x
    float spread = 360;                // full cone angle, degrees
    float radius = 0;                  // emission disc radius
    Vec2 gravity{0, 0};                // units per second squared
    Color startColor = Color::White();
    Color endColor = Color::White();
    float startSizeFactor = 1, endSizeFactor = 1;
    int maxParticles = 500;
  };

  Settings& GetSettings() { return m_settings; }
  const Settings& GetSettings() const { return m_settings; }
  void SetSettings(Settings s) { m_settings = std::move(s); }
  const SpritePtr& GetSprite() const { return m_sprite; }
  void SetSprite(SpritePtr s) { m_sprite = std::move(s); }
  void SetSeed(std::uint32_t seed) { m_rng.seed(seed); }

  // Starts a cycle (clears nothing already alive).
  void Play();
  // Stops emitting; living particles finish unless clear is set.
  void Stop(bool clear = false);
  void Clear() { m_particles.clear(); }
  void Emit(int count);
  // Emitting, or particles still alive.
  bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
  bool IsEmitting() const { return m_emitting; }
  const std::vector<Particle>& Particles() const { return m_particles; }
  // Advances by dt (called from Update; tests may call it directly).
  void Simulate(float dt);

  void Populate(DrawList& list, const DrawContext& ctx) const override;

 protected:
  void Awake() override {
    if (m_settings.playOnAwake) Play();
  }
  void Update(float dt) override { Simulate(dt); }

 private:
  float Random(FloatRange r);

  Settings m_settings;
  SpritePtr m_sprite;
  std::vector<Particle> m_particles;
  std::mt19937 m_rng{12345};
  bool m_emitting = false;
  float m_time = 0;
  float m_rateCarry = 0;
  std::size_t m_nextBurst = 0;
};

}  // namespace platform
