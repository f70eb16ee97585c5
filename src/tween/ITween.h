#pragma once
// A playable tween: set up once, then played, stopped, fast-forwarded and updated by its owner.
#include <functional>
#include <string>

namespace Kibero::Tween {

// Callback without arguments run when a tween or a group of tweens finishes; may be empty.
using OnCompleteCallback = std::function<void()>;

class ITween {
 public:
  virtual ~ITween() = default;
  virtual const std::string& TweenId() const = 0;
  virtual bool IsPlaying() const = 0;
  virtual void Setup() = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual void FastForward() = 0;
  // True while the tween is still running.
  virtual bool UpdateTween(float dt) = 0;
};

// What ticking a tween bound to a component (platform::Component::Bind) does.
inline void TickHelper(ITween& tween, float dt) { tween.UpdateTween(dt); }

}  // namespace Kibero::Tween
