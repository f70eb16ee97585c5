#pragma once
// The float array a tween moves: up to four values (x, y / alpha / r, g, b, a), stored inline so
// copying one never allocates (20 bytes).
#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

#include "platform/base/Math.h"

namespace Kibero::Tween {

class TweenValues {
 public:
  static constexpr std::size_t kCapacity = 4;

  TweenValues() = default;
  TweenValues(std::initializer_list<float> values) {
    m_size = static_cast<unsigned char>(std::min(values.size(), kCapacity));
    std::copy_n(values.begin(), m_size, m_values.begin());
  }
  explicit TweenValues(float v) : TweenValues({v}) {}
  explicit TweenValues(platform::Vec2 v) : TweenValues({v.x, v.y}) {}
  explicit TweenValues(platform::Color c) : TweenValues({c.r, c.g, c.b, c.a}) {}

  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  void resize(std::size_t n) { m_size = static_cast<unsigned char>(std::min(n, kCapacity)); }
  float& operator[](std::size_t i) { return m_values[i]; }
  float operator[](std::size_t i) const { return m_values[i]; }
  const float* begin() const { return m_values.data(); }
  const float* end() const { return m_values.data() + m_size; }

  float At(std::size_t i, float fallback = 0.0f) const { return i < m_size ? m_values[i] : fallback; }
  platform::Vec2 ToVec2() const { return {At(0), At(1)}; }

  // Becomes from + e * (to - from) in every lane, with from's size. The inputs are copied first:
  // this may be one of them, and the lanes are then computed together.
  void SetLerp(const TweenValues& from, const TweenValues& to, float e) {
    const std::array<float, kCapacity> a = from.m_values, b = to.m_values;
    m_size = from.m_size;
    for (std::size_t i = 0; i < kCapacity; ++i) m_values[i] = a[i] + e * (b[i] - a[i]);
  }

  bool operator==(const TweenValues& o) const { return std::equal(begin(), end(), o.begin(), o.end()); }

 private:
  std::array<float, kCapacity> m_values{};
  unsigned char m_size = 0;
};

}  // namespace Kibero::Tween
