/*
 * Plants one event at time 0 and one at the full length of each clip, then routes them back by
 * function name to the matching callback; without an animator nothing is planted.
 */
#include "anim/KAnimEvents.h"

#include "platform/scene/GameObject.h"

namespace Kibero::Anim {

void KAnimEvents::Awake() {
  _animator = GetComponent<platform::Animator>();
  if (!_animator) return;
  for (const auto& clip : _animator->Clips()) {
    clip->AddEvent({0.0f, kStartEvent, clip->name});
    clip->AddEvent({clip->length, kCompleteEvent, clip->name});
  }
}

void KAnimEvents::OnAnimationEvent(const platform::AnimationEvent& e) {
  if (e.functionName == kStartEvent)
    HandleAnimationStart(e.stringParameter);
  else if (e.functionName == kCompleteEvent)
    HandleAnimationComplete(e.stringParameter);
}

}  // namespace Kibero::Anim
