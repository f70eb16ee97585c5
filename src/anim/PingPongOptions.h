#pragma once
#include <algorithm>

namespace Kibero::Anim {

// The range of a swing, the length of one pass, the wait before the first pass and the number of
// passes (one direction each; -1 = forever).
class PingPongOptions {
 public:
  float From = 0;
  float To = 0;
  float Duration = 0;
  float Delay = 0;
  int Count = -1;

  float GetCurrent(float t) const { return From + std::clamp(t, 0.0f, 1.0f) * (To - From); }
};

}  // namespace Kibero::Anim
