#pragma once
// Turns the start and end of every clip of the object's keyframe animator into callbacks that
// carry the clip name.
#include <string>

#include "platform/base/Event.h"
#include "platform/gui/Animator.h"
#include "platform/scene/Ref.h"

namespace Kibero::Anim {

class KAnimEvents : public platform::Component, public platform::IAnimationEventListener {
 public:
  static constexpr const char* kStartEvent = "HandleAnimationStart";
  static constexpr const char* kCompleteEvent = "HandleAnimationComplete";

  void HandleAnimationStart(const std::string& name) { OnAnimStart.Invoke(name); }
  void HandleAnimationComplete(const std::string& name) { OnAnimComplete.Invoke(name); }
  void OnAnimationEvent(const platform::AnimationEvent& e) override;

  platform::Event<KAnimEvents, const std::string&> OnAnimStart;
  platform::Event<KAnimEvents, const std::string&> OnAnimComplete;

 protected:
  void Awake() override;

 private:
  platform::Ref<platform::Animator> _animator;
};

}  // namespace Kibero::Anim
