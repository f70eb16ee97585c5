#pragma once
// What an arcade game controller tells its components.
#include <cmath>

#include "platform/base/Math.h"

namespace Kibero::ArcadeShooting {

struct KArcShootObjectModel;

struct InitGameEv {
  int HighScore = 0;
  float Time = 0;  // the playing time in seconds
};

struct CountingDownEv {
  float Dt = 0;       // this frame's delta time
  float Counter = 0;  // countdown seconds left
  int IntCounter() const { return static_cast<int>(std::ceil(Counter)); }
};

struct TappedObjectEv {
  const KArcShootObjectModel* Model = nullptr;
  platform::Vec2 Pos;  // the object's world position
  int CurScore = 0;    // the score after the tap
};

}  // namespace Kibero::ArcadeShooting
