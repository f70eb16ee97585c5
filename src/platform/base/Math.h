/*
 * Provides the arithmetic for positions, colours, rectangles and transforms as plain values that
 * are copied freely and own nothing. Functions taking an angle or returning one use degrees and
 * convert with kDeg2Rad and kRad2Deg around the trigonometric calls. Affine2 moves Vec2 points
 * between coordinate spaces, and Rect builds on Vec2 for its corners. Equality is exact per
 * component, so results of float arithmetic that differ by rounding compare unequal. Interpolation
 * does not clamp t; callers that need the end values as limits pass it through Clamp01.
 */
#pragma once
// Small value types of the 2D runtime. UI space is y-up; angles are degrees, counter-clockwise.
#include <algorithm>
#include <cmath>

namespace platform {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }  // per axis
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  // Avoids the square root; enough for comparing lengths, as long as the other side is squared
  // too.
  float SqrLength() const { return x * x + y * y; }
  Vec2 Normalized() const {
    float l = Length();
    // Vectors of length 1e-6 or less give zero instead of a division by almost nothing, so the
    // result is not always of unit length. (3, 4) has length 5 and gives (0.6, 0.8).
    return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
  }
  static constexpr Vec2 Zero() { return {0, 0}; }
  static constexpr Vec2 One() { return {1, 1}; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  // With t = 1.5 the result overshoots b by half the distance.
  static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};
inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can be passed where a Vec3 is expected and gets z = 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vec3 One() { return {1, 1, 1}; }
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

// Channels are nominally 0 to 1 but nothing clamps them. The default is opaque white, which is
// neutral in operator*, so tinting with it changes nothing.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Rgb255(int r, int g, int b, int a = 255) {
    // The float divisors matter, as integer division would turn 51 into 0 instead of 0.2.
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  static Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
};

// Axis-aligned rectangle: lower-left corner and size (y-up).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vec2 Size() const { return {width, height}; }
  // All four edges count as inside, so a point on the shared edge of two adjacent rectangles is in
  // both.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  // The overlap of both rectangles; empty (at the nearest corner) when they do not meet.
  Rect Intersect(Rect o) const {
    Vec2 mn{std::max(xMin(), o.xMin()), std::max(yMin(), o.yMin())};
    Vec2 mx{std::min(xMax(), o.xMax()), std::min(yMax(), o.yMax())};
    // The upper corner is raised to at least the lower one, so the size is not negative. For (0,
    // 0, 10, 10) and (20, 5, 10, 10), mn is (20, 5) and mx is (10, 10), which gives (20, 5) with
    // width 0 and height 5.
    return FromMinMax(mn, {std::max(mn.x, mx.x), std::max(mn.y, mx.y)});
  }
  constexpr bool operator==(const Rect&) const = default;
  static constexpr Rect FromMinMax(Vec2 mn, Vec2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }
};

// 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
  // (a, b) is where the x axis lands and (c, d) where the y axis lands; the defaults form the
  // identity.
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Affine2 Identity() { return {}; }
  // Scales first, then rotates, then translates. With t = (5, 0), 90 degrees and s = (2, 1), the
  // point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
  static Affine2 Trs(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves the translation out, for directions and offsets that have no position.
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // The right operand applies first: (A * B).Apply(p) equals A.Apply(B.Apply(p)) up to rounding,
  // so a parent transform goes on the left of its child.
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine2 Inverse() const {
    float det = a * d - b * c;
    // A transform that flattens an axis, such as a scale of 0, has no inverse. The identity comes
    // back instead, and the caller cannot tell this from a real result.
    if (std::fabs(det) < 1e-12f) return {};
    float id = 1.0f / det;
    Affine2 r{d * id, -b * id, -c * id, a * id, 0, 0};
    // The translation is undone through the inverted matrix. For scale 2 and translation (10, 4)
    // it becomes (-5, -2), so (10, 4) maps back to (0, 0).
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }
  // Measures the direction of the transformed x axis, so a negative x scale reads as an extra half
  // turn.
  float RotationDegrees() const { return std::atan2(b, a) * kRad2Deg; }
  // These are the lengths of the transformed axes, so the sign of a mirroring scale is lost.
  Vec2 Scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
};

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Wraps an angle into [-180, 180).
inline float WrapDegrees(float deg) {
  // fmod keeps the sign of its first operand, hence the correction below. 190 gives 10 and then
  // -170; -190 gives -10, corrected to 350, and then 170; 180 itself becomes -180.
  float r = std::fmod(deg + 180.0f, 360.0f);
  if (r < 0) r += 360.0f;
  return r - 180.0f;
}

}  // namespace platform
