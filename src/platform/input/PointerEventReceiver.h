#pragma once
// A per-object receiver of all pointer events that forwards each kind to an event, for code that
// subscribes instead of implementing the handler interfaces.
#include <type_traits>

#include "platform/base/Event.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/Component.h"

namespace platform {

class PointerEventReceiver : public Component,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerClickHandler,
                             public IBeginDragHandler,
                             public IDragHandler,
                             public IEndDragHandler {
 public:
  Event<PointerEventReceiver, const PointerEventData&> PointerDown, PointerUp, PointerClick, BeginDrag, Drag,
      EndDrag;

  void OnPointerDown(const PointerEventData& e) override { PointerDown.Invoke(e); }
  void OnPointerUp(const PointerEventData& e) override { PointerUp.Invoke(e); }
  void OnPointerClick(const PointerEventData& e) override { PointerClick.Invoke(e); }
  void OnBeginDrag(const PointerEventData& e) override { BeginDrag.Invoke(e); }
  void OnDrag(const PointerEventData& e) override { Drag.Invoke(e); }
  void OnEndDrag(const PointerEventData& e) override { EndDrag.Invoke(e); }

  // Whether anyone listens to the events a T handler gets. A receiver nobody listens to for a
  // kind lets that kind go on to the objects above it: a tap listener does not take drags.
  template <typename T>
  bool Listens() const {
    if constexpr (std::is_same_v<T, IPointerDownHandler>)
      return PointerDown.HasHandlers();
    else if constexpr (std::is_same_v<T, IPointerUpHandler>)
      return PointerUp.HasHandlers();
    else if constexpr (std::is_same_v<T, IPointerClickHandler>)
      return PointerClick.HasHandlers();
    else
      return BeginDrag.HasHandlers() || Drag.HasHandlers() || EndDrag.HasHandlers();
  }

  // The receiver of obj, added when it has none.
  static PointerEventReceiver* On(GameObject* obj);
};

}  // namespace platform
