#pragma once
// How chunks and chainers hold a tween they do not own. A tween component is held weakly and
// reads as null once it is destroyed; any other tween belongs to code that keeps it alive while
// it plays.
#include <memory>

#include "platform/scene/Component.h"
#include "tween/ITween.h"

namespace Kibero::Tween {

class TweenLink {
 public:
  explicit TweenLink(ITween* tween) : m_tween(tween) {
    if (auto* c = dynamic_cast<const platform::Component*>(tween)) {
      m_alive = c->LivenessToken();
      m_tracked = true;
    }
  }

  ITween* Get() const { return m_tracked && m_alive.expired() ? nullptr : m_tween; }
  bool Is(const ITween* tween) const { return m_tween == tween; }

 private:
  ITween* m_tween;
  std::weak_ptr<const char> m_alive;
  bool m_tracked = false;
};

}  // namespace Kibero::Tween
