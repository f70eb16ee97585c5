/*
 * Translates SDL mouse and touch events into EventSystem calls in y-up screen pixels, and returns
 * whether the event was taken. Touches get small pointer ids, kept in m_fingers from finger down
 * to finger up.
 */
#include "platform/input/SdlPointerInput.h"

#include <SDL.h>

#include "platform/input/EventSystem.h"

namespace platform {

// A new finger gets the lowest free id: with 0 and 2 in use it gets 1. An unknown finger gives -2
// when create is false, which callers drop by testing for id >= 0.
int SdlPointerInput::FingerId(long long finger, bool create) {
  if (auto it = m_fingers.find(finger); it != m_fingers.end()) return it->second;
  if (!create) return -2;
  int id = 0;
  for (bool taken = true; taken; ++id) {
    taken = false;
    for (auto& [f, i] : m_fingers) taken = taken || i == id;
    if (!taken) break;
  }
  m_fingers[finger] = id;
  return id;
}

bool SdlPointerInput::Handle(const SDL_Event& e, EventSystem& events, Vec2 windowSize, Vec2 screenSize) {
  // Mouse positions come in window units. A window 800 wide on a 1600 pixel screen doubles x; a
  // zero window size falls back to 1.
  Vec2 k{windowSize.x > 0 ? screenSize.x / windowSize.x : 1,
         windowSize.y > 0 ? screenSize.y / windowSize.y : 1};
  auto fromWindow = [&](float x, float y) { return Vec2{x * k.x, screenSize.y - y * k.y}; };
  // SDL gives touches as fractions of the window, so y 0.25 on a height of 1000 becomes 750.
  auto fromTouch = [&](float x, float y) { return Vec2{x * screenSize.x, screenSize.y - y * screenSize.y}; };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report touches as mouse events; taking those too would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      events.PointerDown(kMousePointer,
                         fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      events.PointerMove(kMousePointer,
                         fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      events.PointerUp(kMousePointer,
                       fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      return true;
    case SDL_FINGERDOWN:
      events.PointerDown(FingerId(e.tfinger.fingerId, true), fromTouch(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERMOTION: {
      int id = FingerId(e.tfinger.fingerId, false);
      if (id >= 0) events.PointerMove(id, fromTouch(e.tfinger.x, e.tfinger.y));
      return true;
    }
    case SDL_FINGERUP: {
      int id = FingerId(e.tfinger.fingerId, false);
      if (id >= 0) events.PointerUp(id, fromTouch(e.tfinger.x, e.tfinger.y));
      // The id is freed only after PointerUp has used it.
      m_fingers.erase(e.tfinger.fingerId);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace platform
