#pragma once
// One tween with a one-shot completion callback, and factories for common effects.
#include <memory>

#include "platform/base/Math.h"
#include "tween/ITween.h"
#include "tween/TweenEnums.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

namespace Kibero::Tween {

class Tweener {
 public:
  explicit Tweener(std::shared_ptr<ITween> tw) : _tween(std::move(tw)) {}

  bool IsPlaying() const { return _tween && _tween->IsPlaying(); }
  // Completes a run in progress at its end values, then plays again.
  void Play(std::function<void()> callback = {});
  // True while playing, including the update on which the tween completes and calls back.
  bool Update(float dt);
  ITween* Tween() const { return _tween.get(); }

  // Grows to targetScale and back (loop -1 pulses forever).
  static std::shared_ptr<ITween> Pulse(platform::GameObject* go, float targetScale = 1.05f,
                                       float duration = 0.1f, int loop = 1);
  // Fades to alpha starting from the opposite end.
  static std::shared_ptr<ITween> Fade(platform::GameObject* go, float alpha,
                                      TargetType type = TargetType::Image, float duration = 0.3f);
  static std::shared_ptr<ITween> FadeIn(platform::GameObject* go, TargetType type = TargetType::Image,
                                        float duration = 0.3f);
  static std::shared_ptr<ITween> FadeOut(platform::GameObject* go, TargetType type = TargetType::Image,
                                         float duration = 0.3f);
  // From 0 up to 1 and back to 0.
  static std::shared_ptr<ITween> FadeInOut(platform::GameObject* go, float duration = 0.2f,
                                           TargetType type = TargetType::CanvasGroup);
  // Jumps by -from at once and returns a move back to where the rectangle was.
  static std::shared_ptr<ITween> Slide(platform::RectTransform* rt, platform::Vec2 from,
                                       float duration = 0.1f);
  static std::shared_ptr<ITween> SlideFromBottom(platform::RectTransform* rt, float duration = 0.1f);
  static std::shared_ptr<ITween> SlideFromRight(platform::RectTransform* rt, float duration = 0.1f);

 private:
  std::shared_ptr<ITween> _tween;
  std::function<void()> _callback;
  bool _playing = false;
};

}  // namespace Kibero::Tween
