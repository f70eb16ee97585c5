#pragma once
// Penner's easing equations in single precision. k is the linear progress; nothing is clamped.
namespace Kibero::Tween {

struct Quadratic {
  static float In(float k);
  static float Out(float k);
  static float InOut(float k);
};
struct Cubic {
  static float In(float k);
  static float Out(float k);
  static float InOut(float k);
};
struct Quartic {
  static float In(float k);
  static float Out(float k);
  static float InOut(float k);
};
struct Quintic {
  static float In(float k);
  static float Out(float k);
  static float InOut(float k);
};
struct Sinusoidal {
  static float In(float k);
  static float Out(float k);
  static float InOut(float k);
};
struct Exponential {
  static float In(float k);
  static float Out(float k);
  static float InOut(float k);
};
struct Circular {
  static float In(float k);
  static float Out(float k);
  static float InOut(float k);
};
// Amplitude 1, period 0.4. InOut has no end tests.
struct Elastic {
  static float In(float k);
  static float Out(float k);
  static float InOut(float k);
};
struct Back {
  static constexpr float s = 1.70158f;
  static constexpr float s2 = 2.5949094f;  // s * 1.525
  static float In(float k);
  static float Out(float k);
  static float InOut(float k);
};
struct Bounce {
  static float In(float k);
  static float Out(float k);
  static float InOut(float k);
};

// Approximate float equality used by the curves' end tests.
bool Approximately(float a, float b);

}  // namespace Kibero::Tween
