#pragma once
// Pointer-event listeners on an object's event receiver. A listener registered again with the
// same token replaces its earlier registration, so it is registered once.
#include "platform/base/Event.h"
#include "platform/input/PointerEventReceiver.h"

namespace Kibero {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

class EventTriggerExt {
 public:
  using Handler = platform::Event<const platform::PointerEventData&>::Handler;

  // Subscribes callback to the event of that type; when token already names a registration on
  // that event, it is removed first. token receives the new registration.
  static void AddEventTriggerListener(platform::PointerEventReceiver* trigger, EventTriggerType eventType,
                                      Handler callback, platform::EventToken& token) {
    if (!trigger) return;
    auto& ev = EventOf(*trigger, eventType);
    if (token != 0) ev.Unsubscribe(token);
    token = ev.Subscribe(std::move(callback));
  }

  static platform::Event<const platform::PointerEventData&>& EventOf(platform::PointerEventReceiver& r,
                                                                     EventTriggerType type) {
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
