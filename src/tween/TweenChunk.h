#pragma once
// A set of tweens played together that reports once when all of them have finished.
// The chunk does not own its tweens: a tween component destroyed meanwhile counts as finished.
#include <string_view>
#include <vector>

#include "platform/scene/Ref.h"
#include "tween/ITween.h"

namespace Kibero::Tween {

class TweenChunk {
 public:
  explicit TweenChunk(const std::vector<ITween*>& tweens, OnCompleteCallback callback = {});

  void Start();
  // Updates every tween (finished ones too); when none is running, runs the callback and returns false.
  bool UpdateChunk(float dt);
  void FastForward();
  void Stop();
  // Stops and removes every tween with that id.
  void Stop(std::string_view tweenId);

  // The tweens still alive.
  std::vector<ITween*> Tweens() const;

 private:
  std::vector<platform::Ref<ITween>> m_tweens;
  OnCompleteCallback m_callback;
};

}  // namespace Kibero::Tween
