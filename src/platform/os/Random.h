#pragma once
// Uniform random numbers for the game. Seeded from the system once; tests may seed it.
#include <cstdint>

namespace platform {

class Random {
 public:
  // A float in [min, max] (both ends possible).
  static float Range(float min, float max);
  // An int in [min, max) (max excluded); min when max <= min.
  static int Range(int min, int max);
  static void Seed(std::uint32_t seed);
};

}  // namespace platform
