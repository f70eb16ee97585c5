#pragma once
// What a tap would reach on the screen now: every active object that takes taps, with its screen
// rectangle clipped to the screen and a point inside it where a tap lands on it (none when
// another object covers it or it lies off the screen).
#include <optional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Links.h"

namespace platform {
class Application;
class GameObject;
}  // namespace platform

namespace peeklet::automation {

struct TapTarget {
  platform::Passing<platform::GameObject> object = nullptr;
  std::optional<platform::Rect> rect;  // clipped to the screen; none when wholly off it
  std::optional<platform::Vec2> tapPoint;
};

// Whether a component of obj itself takes pointer down, up or click events.
bool TakesTaps(const platform::GameObject* obj);
// The object a tap at this screen point goes to (null when none takes it).
platform::GameObject* TapReceiverAt(platform::Application& app, platform::Vec2 screen);
// obj's clipped rectangle and, when a tap there reaches obj, a point to tap.
TapTarget TargetOf(platform::Application& app, platform::GameObject* obj);
// Every active object that takes taps, in hierarchy order, whether reachable or not.
std::vector<platform::GameObject*> TapTakers(platform::Application& app);

}  // namespace peeklet::automation
