#pragma once
// A pseudo-random generator with the usual draws. Seeded explicitly or from the system's entropy
// source (never from a clock).
#include <cstdint>
#include <random>

namespace Kibero {

class Random {
 public:
  Random();  // fresh entropy
  explicit Random(std::uint64_t seed) : m_engine(seed) {}

  // [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Next(int minInclusive, int maxExclusive);
  int Next(int maxExclusive) { return Next(0, maxExclusive); }
  // [0, 1)
  double NextDouble();
  // [min, max], both ends included.
  float Range(float min, float max);

  std::mt19937_64& Engine() { return m_engine; }

 private:
  std::mt19937_64 m_engine;
};

}  // namespace Kibero
