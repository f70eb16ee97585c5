#pragma once
// The record a tween reads property values into and writes them from.
#include "tween/TweenValues.h"

namespace Kibero::Tween {

struct ITweenTargetData {
  virtual ~ITweenTargetData() = default;
  TweenValues TargetData;
  int CurIdx = 0;  // index of the lerp node playing, set by the lerper
};

// Property kinds; the kind selects the target operation.
struct TweenMoveData : ITweenTargetData {};      // x, y
struct TweenRotationData : ITweenTargetData {};  // degrees
struct TweenScaleData : ITweenTargetData {};     // x, y
struct TweenFadeData : ITweenTargetData {};      // alpha
struct TweenColorData : ITweenTargetData {};     // r, g, b, a
struct TweenNumberData : ITweenTargetData {};    // the number
struct TweenAnimData : ITweenTargetData {};      // CurIdx selects the frame

template <typename T>
class ITweenTarget {
 public:
  virtual ~ITweenTarget() = default;
  // Fills data.TargetData from the live property and returns data.
  virtual T& GetTargetData(T& data) = 0;
  // Writes data.TargetData into the property; false, writing nothing, when IsAlive is false.
  virtual bool SetTargetData(const T& data) = 0;
  // False once the component it drives is gone (or was never there): the tween then stops.
  virtual bool IsAlive() const { return true; }
};

}  // namespace Kibero::Tween
