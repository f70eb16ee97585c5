#pragma once
#include <cstdint>

namespace Kibero::Tween {

// Stored in scene data.
enum class TweenerType : std::int32_t {
  Simultaneous = 0,  // every chunk advances every frame
  StepByStep = 1,    // only the first chunk advances
};

}  // namespace Kibero::Tween
