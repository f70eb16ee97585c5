#pragma once
// Pointer-event listeners on an object's event receiver. A listener registered again with the
// same subscription replaces its earlier registration, so it is registered once.
#include "platform/base/Event.h"
#include "platform/input/PointerEventReceiver.h"

namespace Kibero {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

class EventTriggerExt {
 public:
  using PointerEvent = platform::Event<platform::PointerEventReceiver, const platform::PointerEventData&>;
  using Handler = PointerEvent::Handler;

  // Subscribes callback to the event of that type; an earlier registration held by subscription
  // is removed first. subscription receives the new registration.
  static void AddEventTriggerListener(platform::PointerEventReceiver* trigger, EventTriggerType eventType,
                                      Handler callback, platform::Subscription& subscription) {
    if (!trigger) return;
    subscription.Reset();
    subscription = EventOf(*trigger, eventType).Subscribe(std::move(callback));
  }

  static PointerEvent& EventOf(platform::PointerEventReceiver& r, EventTriggerType type) {
    switch (type) {
      case EventTriggerType::PointerDown:
        return r.PointerDown;
      case EventTriggerType::PointerUp:
        return r.PointerUp;
      case EventTriggerType::PointerClick:
        return r.PointerClick;
      case EventTriggerType::BeginDrag:
        return r.BeginDrag;
      case EventTriggerType::Drag:
        return r.Drag;
      case EventTriggerType::EndDrag:
        break;
    }
    return r.EndDrag;
  }
};

}  // namespace Kibero
