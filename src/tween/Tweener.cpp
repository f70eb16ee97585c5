/*
 * Runs one tween and builds tweens for common effects. Play stores the callback and sets _playing;
 * Update then has to be called each frame to advance the tween, and it runs the callback when the
 * tween reports its end. The static factories touch no Tweener state, so their result still has to
 * be played and updated.
 */
#include "tween/Tweener.h"

#include "platform/gui/RectTransform.h"
#include "tween/CTweenFade.h"
#include "tween/CTweenMove.h"
#include "tween/CTweenScale.h"

namespace Kibero::Tween {

// Fast-forwarding first makes a replay start from end values, not from a half-way state. The
// callback of an interrupted run is replaced without being called.
void Tweener::Play(std::function<void()> callback) {
  if (!_tween) return;
  _tween->FastForward();
  _tween->Play();
  _callback = std::move(callback);
  _playing = true;
}

bool Tweener::Update(float dt) {
  const bool was = _playing;
  // _playing is set only when Play found a tween, so _tween needs no null check here.
  if (_playing && !_tween->UpdateTween(dt)) {
    _playing = false;
    if (_callback) _callback();
  }
  return was;
}

std::shared_ptr<ITween> Tweener::Pulse(platform::GameObject* go, float targetScale, float duration,
                                       int loop) {
  return std::make_shared<CTweenScale>(
      TargetType::RectTransform, go,
      ScaleData(platform::Vec2(targetScale, targetScale), duration, Easing::OutQuad, 0.0f),
      LoopData(loop, Loop::Yoyo));
}

std::shared_ptr<ITween> Tweener::Fade(platform::GameObject* go, float alpha, TargetType type,
                                      float duration) {
  return std::make_shared<CTweenFade>(go, alpha, duration, type, true);
}

std::shared_ptr<ITween> Tweener::FadeIn(platform::GameObject* go, TargetType type, float duration) {
  return Fade(go, 1.0f, type, duration);
}

std::shared_ptr<ITween> Tweener::FadeOut(platform::GameObject* go, TargetType type, float duration) {
  return Fade(go, 0.0f, type, duration);
}

std::shared_ptr<ITween> Tweener::FadeInOut(platform::GameObject* go, float duration, TargetType type) {
  return std::make_shared<CTweenFade>(DefaultTweenId(go), type, go,
                                      std::vector<FadeData>{FadeData(1.0f, duration, Easing::OutQuad, 0.0f)},
                                      LoopData(1, Loop::Yoyo), true);
}

std::shared_ptr<ITween> Tweener::Slide(platform::RectTransform* rt, platform::Vec2 from, float duration) {
  const platform::Vec2 home = rt->AnchoredPosition();
  // Subtracting sets the start: SlideFromRight passes (-10, 0), so a home of (50, 20) starts at
  // (60, 20) and moves left. Call it at rest, because a position read mid-slide becomes the new
  // home.
  rt->SetAnchoredPosition(home - from);
  return std::make_shared<CTweenMove>(rt->gameObject(), home, duration, Easing::OutQuad,
                                      TargetType::RectTransform);
}

std::shared_ptr<ITween> Tweener::SlideFromBottom(platform::RectTransform* rt, float duration) {
  return Slide(rt, {0, 10}, duration);
}

std::shared_ptr<ITween> Tweener::SlideFromRight(platform::RectTransform* rt, float duration) {
  return Slide(rt, {-10, 0}, duration);
}

}  // namespace Kibero::Tween
