/*
 * Maps the platform's pointer and drag callbacks onto three touch events. A press stores its touch
 * in _touches under the pointer id, the begin and drag callbacks share Moving, which ignores a
 * pointer without an entry, and the end of a drag removes the entry.
 */
#pragma once
// A large UI area that reports every touch on it: start, moving and end, per pointer.
#include <map>

#include "platform/base/Event.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/Component.h"

namespace Kibero::UI {

class KTouchSurface : public platform::Component,
                      public platform::IPointerDownHandler,
                      public platform::IPointerUpHandler,
                      public platform::IBeginDragHandler,
                      public platform::IDragHandler,
                      public platform::IEndDragHandler {
 public:
  struct Touch {
    platform::PointerEventData PointerData;
    platform::Vec2 ScreenPos() const { return PointerData.position; }
  };

  // The Touch passed is a local of the raising method, so a listener that needs it later has to
  // copy it.
  platform::Event<KTouchSurface, const Touch&> OnStartTouch, OnMovingTouch, OnEndTouch;

  void OnPointerDown(const platform::PointerEventData& e) override;
  void OnPointerUp(const platform::PointerEventData& e) override;
  void OnBeginDrag(const platform::PointerEventData& e) override { Moving(e); }
  void OnDrag(const platform::PointerEventData& e) override { Moving(e); }
  // This only forgets the pointer; OnEndTouch is raised by OnPointerUp.
  void OnEndDrag(const platform::PointerEventData& e) override { _touches.erase(e.pointerId); }

  bool HasTouch(int pointerId) const { return _touches.count(pointerId) != 0; }

 private:
  void Moving(const platform::PointerEventData& e);
  std::map<int, Touch> _touches;
};

}  // namespace Kibero::UI
