#pragma once
// A squash-and-stretch pulse of a scale, already started; the caller applies its OnLerp values.
#include <memory>

#include "anim/KAnimFactory.h"

namespace Kibero::Anim {

class AnimUtils {
 public:
  static std::unique_ptr<Vec2Sequence> Pulse(float timeMultiplier = 1.0f);
};

}  // namespace Kibero::Anim
