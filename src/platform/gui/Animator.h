#pragma once
// Plays keyframe clips on its object. Events a clip passes are delivered, in time order, to every
// component on the same object that implements IAnimationEventListener.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Event.h"
#include "platform/gui/AnimationClip.h"
#include "platform/scene/Component.h"

namespace platform {

class IAnimationEventListener {
 public:
  virtual ~IAnimationEventListener() = default;
  virtual void OnAnimationEvent(const AnimationEvent& e) = 0;
};

class Animator : public Component {
 public:
  using ClipPtr = std::shared_ptr<AnimationClip>;

  void AddClip(ClipPtr clip) { m_clips.push_back(std::move(clip)); }
  const std::vector<ClipPtr>& Clips() const { return m_clips; }
  AnimationClip* FindClip(std::string_view name) const;

  // Starts a clip from the beginning; an unknown name is ignored (returns false).
  bool Play(std::string_view name);
  void Stop() { m_current = nullptr; }
  bool IsPlaying() const { return m_current != nullptr; }
  const AnimationClip* CurrentClip() const { return m_current.get(); }
  float Time() const { return m_time; }
  float Speed() const { return m_speed; }
  void SetSpeed(float s) { m_speed = s; }
  // The clip to play when the object wakes.
  void SetDefaultClip(std::string name) { m_default = std::move(name); }

  // Advances by dt, applies the clip and delivers its events (called from Update).
  void Advance(float dt);
  // Raised after the listeners for every event delivered.
  Event<Animator, const AnimationEvent&> EventRaised;

 protected:
  void Start() override {
    if (!m_default.empty() && !m_current) Play(m_default);
  }
  void Update(float dt) override { Advance(dt); }

 private:
  void Apply(float t);
  void Fire(float from, float to);

  std::vector<ClipPtr> m_clips;
  ClipPtr m_current;
  float m_time = 0;
  float m_speed = 1;
  bool m_firedStart = false;
  std::string m_default;
};

}  // namespace platform
