/*
 * Awake creates the tween and starts it at once, so no other call is needed.
 */
#include "hog/HogAutoPulse.h"

namespace Velgra::Hog {

void HogAutoPulse::Awake() {
  _tweener =
      std::make_unique<Kibero::Tween::Tweener>(Kibero::Tween::Tweener::Pulse(gameObject(), 1.05f, 1.0f, -1));
  _tweener->Play();
}

}  // namespace Velgra::Hog
