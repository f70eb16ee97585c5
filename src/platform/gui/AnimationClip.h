#pragma once
// A keyframe clip: tracks of keys on position, scale, rotation, alpha and sprite, and named events
// at times. Values between keys are linear; sprite keys hold until the next key.
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Sprite.h"

namespace platform {

struct AnimationEvent {
  float time = 0;
  std::string functionName;     // what the listener is asked to do
  std::string stringParameter;  // its argument
};

template <typename T>
struct Keyframe {
  float time = 0;
  T value{};
};

struct AnimationClip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<Keyframe<Vec2>> position;  // anchored position on a UI rectangle, else local position
  std::vector<Keyframe<Vec2>> scale;
  std::vector<Keyframe<float>> rotation;  // degrees
  std::vector<Keyframe<float>> alpha;     // canvas group, else widget or sprite colour
  std::vector<Keyframe<SpritePtr>> sprite;
  std::vector<AnimationEvent> events;

  void AddEvent(AnimationEvent e);
};

// Value of a track at time t (the first key before it, the last after it).
float SampleTrack(const std::vector<Keyframe<float>>& keys, float t);
Vec2 SampleTrack(const std::vector<Keyframe<Vec2>>& keys, float t);
SpritePtr SampleTrack(const std::vector<Keyframe<SpritePtr>>& keys, float t);

}  // namespace platform
