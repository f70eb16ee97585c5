/*
 * Wraps a randomly seeded engine whose state advances with the draws, so one instance gives a
 * sequence.
 */
#include "util/Random.h"

namespace Kibero {

namespace {
std::uint64_t FreshSeed() {
  std::random_device device;
  // Two device draws fill the upper and lower halves of the 64-bit seed.
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}
}  // namespace

Random::Random() : m_engine(FreshSeed()) {}

int Random::Next(int minInclusive, int maxExclusive) {
  // An empty or reversed range returns its lower end without advancing the engine.
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<long long> d(minInclusive, static_cast<long long>(maxExclusive) - 1);
  return static_cast<int>(d(m_engine));
}

double Random::NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

float Random::Range(float min, float max) {
  if (max <= min) return min;
  // nextafter makes the upper end reachable
  float v = std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(m_engine);
  // Caps a draw that lands on the widened upper end.
  return v > max ? max : v;
}

}  // namespace Kibero
