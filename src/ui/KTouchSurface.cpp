/*
 * Wraps pointer events in a Touch, stores presses and releases by pointer id and raises the
 * matching event; Moving reports only ids that are stored.
 */
#include "ui/KTouchSurface.h"

namespace Kibero::UI {

void KTouchSurface::OnPointerDown(const platform::PointerEventData& e) {
  Touch t{e};
  _touches[e.pointerId] = t;
  OnStartTouch.Invoke(t);
}

void KTouchSurface::OnPointerUp(const platform::PointerEventData& e) {
  Touch t{e};
  _touches[e.pointerId] = t;
  OnEndTouch.Invoke(t);
}

void KTouchSurface::Moving(const platform::PointerEventData& e) {
  if (!HasTouch(e.pointerId)) return;
  Touch t{e};
  OnMovingTouch.Invoke(t);
}

}  // namespace Kibero::UI
