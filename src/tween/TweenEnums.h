#pragma once
// Enumerations stored in scene data; the numbers are fixed.
#include <cstdint>

namespace Kibero::Tween {

enum class TweenType : std::int32_t {
  To = 0,  // the record's value is the absolute end value
  By = 1,  // the record's value is added to the node's start value
};

enum class Loop : std::int32_t { Restart = 0, Yoyo = 1 };

enum class TargetType : std::int32_t {
  Image = 0,
  CanvasGroup = 1,
  RectTransform = 2,
  Text = 3,
  Transform = 4,
  SpriteRenderer = 5,
};

}  // namespace Kibero::Tween
