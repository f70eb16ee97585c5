#pragma once
// Feeds SDL mouse and touch events to an event system as pointers. The mouse is pointer -1;
// each finger gets a small id from 0 while it is down. Positions become screen pixels, y-up.
#include <map>

#include "platform/base/Math.h"

union SDL_Event;

namespace platform {

class EventSystem;

class SdlPointerInput {
 public:
  // windowSize: the window's size in SDL window coordinates; screenSize: its drawable pixels.
  // Returns true when the event was a pointer event.
  bool Handle(const SDL_Event& e, EventSystem& events, Vec2 windowSize, Vec2 screenSize);

  static constexpr int kMousePointer = -1;

 private:
  int FingerId(long long finger, bool create);
  std::map<long long, int> m_fingers;
};

}  // namespace platform
