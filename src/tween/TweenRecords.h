/*
 * Describes what a tween should reach and how long it takes, one small struct per property.
 * Constructors that take a duration build a TimeData of their own, while those that take a
 * TweenData or a TimeData pointer keep the one they are given. Copying a record copies that
 * pointer, so the copies share their timing.
 */
#pragma once
// Per-property tween records set in scene data: one target value and its TweenData each.
#include <memory>
#include <utility>

#include "platform/base/Math.h"
#include "tween/TweenData.h"

namespace platform {
class Sprite;
}

namespace Kibero::Tween {

// The default tween type is To, so m_pos is the end position; with By and a start of (10, 0), a
// value of (5, 0) ends at (15, 0).
struct MoveData {
  MoveData() = default;
  MoveData(platform::Vec2 pos, TweenData tween) : m_pos(pos), m_tween(std::move(tween)) {}
  MoveData(platform::Vec2 pos, float duration, TweenType tweenType = TweenType::To,
           Easing ease = Easing::Linear, float delay = 0.0f)
      : m_pos(pos), m_tween(tweenType, ease, duration, delay) {}
  // Takes a RangeData in place of a fixed duration and builds the TimeData from it.
  MoveData(platform::Vec2 pos, RangeData range, TweenType tweenType = TweenType::To,
           Easing ease = Easing::Linear)
      : m_pos(pos), m_tween(tweenType, ease, std::make_shared<TimeData>(range)) {}

  platform::Vec2 m_pos;
  TweenData m_tween;
};

struct ScaleData {
  ScaleData() = default;
  ScaleData(platform::Vec2 scale, TweenData tween) : m_scale(scale), m_tween(std::move(tween)) {}
  // This form always uses To; a By record has to go through the TweenData constructor. The same
  // holds for rotation and fade.
  ScaleData(platform::Vec2 scale, float duration, Easing ease = Easing::Linear, float delay = 0.0f)
      : m_scale(scale), m_tween(TweenType::To, ease, duration, delay) {}

  platform::Vec2 m_scale{1, 1};
  TweenData m_tween;
};

struct RotationData {
  RotationData() = default;
  RotationData(float rotation, TweenData tween) : m_rotation(rotation), m_tween(std::move(tween)) {}
  RotationData(float rotation, float duration, Easing ease = Easing::Linear, float delay = 0.0f)
      : m_rotation(rotation), m_tween(TweenType::To, ease, duration, delay) {}

  float m_rotation = 0;  // degrees
  TweenData m_tween;
};

struct FadeData {
  FadeData() = default;
  FadeData(float alpha, TweenData tween) : m_alpha(alpha), m_tween(std::move(tween)) {}
  FadeData(float alpha, float duration, Easing ease = Easing::Linear, float delay = 0.0f)
      : m_alpha(alpha), m_tween(TweenType::To, ease, duration, delay) {}

  float m_alpha = 1;
  TweenData m_tween;
};

struct ColorData {
  ColorData() = default;
  ColorData(platform::Color color, TweenData tween) : m_color(color), m_tween(std::move(tween)) {}

  platform::Color m_color;
  TweenData m_tween;
};

// Carries its own start value, unlike the records above, which hold only a target. There is no
// tween type, so m_to is given directly.
struct NumberData {
  NumberData() : m_timeData(std::make_shared<TimeData>()) {}
  NumberData(float fr, float to, Easing easeType, std::shared_ptr<TimeData> time)
      : m_from(fr), m_to(to), m_easeType(easeType), m_timeData(std::move(time)) {}

  float m_from = 0;
  float m_to = 0;
  Easing m_easeType = Easing::Linear;
  std::shared_ptr<TimeData> m_timeData;
};

// One frame of a sprite animation.
struct SpriteAnimData {
  // Shared ownership keeps the sprite loaded while a clip refers to it.
  std::shared_ptr<platform::Sprite> m_sprite;
  float m_duration = 0;  // seconds the frame is shown
  float m_maxSize = 0;   // when above 0 the image is fitted to this size
};

}  // namespace Kibero::Tween
