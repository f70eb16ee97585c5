/*
 * Keeps a float point and floors it whenever a coordinate is read, so comparison, hash, text and
 * products all work on whole numbers. Points built from 1.2 and 1.9 are therefore equal and share
 * a hash, as keys of hashed containers must.
 */
#pragma once
// An integer 2D point kept in float storage; the floor is taken on reading.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/Math.h"

namespace Kibero {

class Vec2Int {
 public:
  Vec2Int() = default;
  explicit Vec2Int(platform::Vec2 v) : _vector(v) {}
  // A float holds integers exactly only from -16777216 to 16777216; larger ones may be rounded.
  Vec2Int(int x, int y) : _vector(static_cast<float>(x), static_cast<float>(y)) {}
  static Vec2Int Create(platform::Vec3 v) { return Vec2Int(platform::Vec2{v.x, v.y}); }

  std::int32_t X() const { return static_cast<std::int32_t>(std::floor(_vector.x)); }
  std::int32_t Y() const { return static_cast<std::int32_t>(std::floor(_vector.y)); }
  // The floor comes first, then the division truncates toward zero: -2.5 becomes -3, then -1.
  int XHalf() const { return X() / 2; }
  int YHalf() const { return Y() / 2; }
  int Xy() const { return X() * Y(); }
  int Sum() const { return X() + Y(); }
  platform::Vec2 Half() const { return {static_cast<float>(XHalf()), static_cast<float>(YHalf())}; }

  platform::Vec2 ToVec2() const { return {static_cast<float>(X()), static_cast<float>(Y())}; }
  std::string ToString() const { return std::to_string(X()) + "," + std::to_string(Y()); }
  // Puts x into the upper 16 bits and ors y in: (1, 2) gives 0x10002. Different points may share a
  // hash; operator== tells them apart.
  std::int32_t GetHashCode() const {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(X()) << 16) |
                                     static_cast<std::uint32_t>(Y()));
  }
  bool operator==(const Vec2Int& o) const { return X() == o.X() && Y() == o.Y(); }

 private:
  platform::Vec2 _vector{};
};

}  // namespace Kibero

template <>
struct std::hash<Kibero::Vec2Int> {
  std::size_t operator()(const Kibero::Vec2Int& v) const noexcept {
    return static_cast<std::size_t>(v.GetHashCode());
  }
};
