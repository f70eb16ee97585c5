/*
 * Keeps a clip's events in time order and reads tracks at a given time. Number and vector tracks
 * share one interpolating template, while sprite tracks step from key to key. Keys must be in
 * ascending time order, as nothing here sorts them.
 */
#include "platform/gui/AnimationClip.h"

#include <algorithm>

namespace platform {

void AnimationClip::AddEvent(AnimationEvent e) {
  // Events with equal times stay in the order they were added.
  auto at = std::upper_bound(events.begin(), events.end(), e.time,
                             [](float t, const AnimationEvent& x) { return t < x.time; });
  events.insert(at, std::move(e));
}

namespace {
template <typename T>
T Sample(const std::vector<Keyframe<T>>& keys, float t) {
  if (keys.empty()) return T{};
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  auto next =
      std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe<T>& k) { return x < k.time; });
  auto prev = next - 1;
  float span = next->time - prev->time;
  // With keys 10 at time 1 and 20 at time 3, t = 1.5 gives u = 0.25 and the value 12.5.
  float u = span > 0 ? (t - prev->time) / span : 1;
  return prev->value + (next->value - prev->value) * u;
}
}  // namespace

float SampleTrack(const std::vector<Keyframe<float>>& keys, float t) { return Sample(keys, t); }
Vec2 SampleTrack(const std::vector<Keyframe<Vec2>>& keys, float t) { return Sample(keys, t); }

SpritePtr SampleTrack(const std::vector<Keyframe<SpritePtr>>& keys, float t) {
  SpritePtr out;
  for (auto& k : keys) {
    // The test on out lets a t before the first key still take that key's sprite.
    if (k.time > t && out) break;
    out = k.value;
  }
  return out;
}

}  // namespace platform
