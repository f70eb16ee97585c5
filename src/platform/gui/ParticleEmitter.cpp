/*
 * Keeps a list of live particles and steps them through time. Play resets the cycle state,
 * Simulate ages the particles and then adds new ones through Emit, and Populate turns each one
 * into a quad whose colour and size follow its age. A stopped emitter still needs Simulate,
 * because that is where its remaining particles move and die.
 */
#include "platform/gui/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/QuadBuilder.h"

namespace platform {

float ParticleEmitter::Random(FloatRange r) {
  if (r.max <= r.min) return r.min;
  return std::uniform_real_distribution<float>(r.min, r.max)(m_rng);
}

void ParticleEmitter::Play() {
  m_emitting = true;
  m_time = 0;
  m_rateCarry = 0;
  m_nextBurst = 0;
}

void ParticleEmitter::Stop(bool clear) {
  m_emitting = false;
  if (clear) m_particles.clear();
}

void ParticleEmitter::Emit(int count) {
  const Settings& s = m_settings;
  for (int i = 0; i < count && static_cast<int>(m_particles.size()) < s.maxParticles; ++i) {
    Particle p;
    float angle = (s.direction + (Random({0, 1}) - 0.5f) * s.spread) * kDeg2Rad;
    Vec2 dir{std::cos(angle), std::sin(angle)};
    // The square root spreads the start points evenly over the disc's area; without it they would
    // crowd towards the centre.
    p.pos = dir * (s.radius * std::sqrt(Random({0, 1})));
    p.velocity = dir * Random(s.speed);
    // The floor keeps Populate from dividing by zero in age / lifetime.
    p.lifetime = std::max(1e-3f, Random(s.lifetime));
    p.size = Random(s.size);
    p.rotation = Random(s.rotation);
    p.spin = Random(s.angularVelocity);
    m_particles.push_back(p);
  }
}

void ParticleEmitter::Simulate(float dt) {
  if (!std::isfinite(dt) || dt < 0) return;
  for (auto& p : m_particles) {
    p.age += dt;
    p.velocity += m_settings.gravity * dt;
    p.pos += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  // Dead particles go before anything is emitted, so their places are free again when Emit checks
  // maxParticles.
  std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!m_emitting) return;
  m_time += dt;
  const Settings& s = m_settings;
  // bursts are listed in time order; each fires once per cycle
  for (; m_nextBurst < s.bursts.size() && s.bursts[m_nextBurst].time <= m_time; ++m_nextBurst)
    Emit(s.bursts[m_nextBurst].count);
  // never more than the emitter can hold, whatever dt is
  m_rateCarry += std::max(0.0f, s.rateOverTime) * dt;
  const float cap = static_cast<float>(std::max(0, s.maxParticles));
  // Whole particles are emitted and the fraction is carried: a rate of 30 with dt 0.05 makes 1.5,
  // so 1 now and 0.5 kept. At the cap the surplus is dropped, so a long frame leaves no backlog.
  int n = m_rateCarry >= cap ? static_cast<int>(cap) : static_cast<int>(m_rateCarry);
  m_rateCarry = m_rateCarry >= cap ? 0.0f : m_rateCarry - static_cast<float>(n);
  Emit(n);
  if (m_time >= s.duration) {
    if (s.loop) {
      // The overshoot is kept so that cycles do not drift: with duration 1, a time of 1.03
      // restarts at 0.03.
      m_time = s.duration > 0 ? std::fmod(m_time, s.duration) : 0.0f;
      m_nextBurst = 0;
    } else {
      m_emitting = false;
    }
  }
}

void ParticleEmitter::Populate(DrawList& list, const DrawContext& ctx) const {
  const Texture* tex = m_sprite ? m_sprite->GetTexture().get() : nullptr;
  Vec2 uvMin = m_sprite ? m_sprite->UvMin() : Vec2{0, 0}, uvMax = m_sprite ? m_sprite->UvMax() : Vec2{1, 1};
  const Settings& s = m_settings;
  for (const auto& p : m_particles) {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    Color c = Color::Lerp(s.startColor, s.endColor, t);
    c.a *= ctx.groupAlpha;
    float size = p.size * Lerp(s.startSizeFactor, s.endSizeFactor, t);
    DrawContext pc = ctx;
    // The particle's own placement is applied first and the emitter's transform after it, so
    // moving the emitter carries living particles along.
    pc.toScreen = ctx.toScreen * Affine2::Trs(p.pos, p.rotation, {1, 1});
    AddQuad(list, pc, {-size / 2, -size / 2, size, size}, uvMin, uvMax, c, tex, gameObject());
  }
}

}  // namespace platform
