/*
 * Draws floats and ints from one shared Mersenne Twister, so a call to either Range shifts what
 * the other returns next.
 */
#include "platform/os/Random.h"

#include <random>

namespace platform {
namespace {
std::mt19937& Engine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}
}  // namespace

float Random::Range(float min, float max) {
  if (max <= min) return min;
  // [min, max]: draw on the closed interval through nextafter
  std::uniform_real_distribution<float> d(min, std::nextafter(max, max + 1.0f));
  float v = d(Engine());
  // Rounding can yield the distribution's upper bound, one step above max.
  return v > max ? max : v;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // This distribution includes both ends: Range(0, 3) draws from 0 to 2.
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(Engine());
}

void Random::Seed(std::uint32_t seed) { Engine().seed(seed); }

}  // namespace platform
