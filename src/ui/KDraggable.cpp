/*
 * Turns pointer events into one drag start, a stream of world positions and one drag end.
 * Pointer-down and begin-drag both try to open the drag, and _isFocus lets only the first of them
 * raise the start event.
 */
#include "ui/KDraggable.h"

#include "platform/gui/RectTransformUtility.h"

namespace Kibero::TwoDee {

void KDraggable::Focus(const platform::PointerEventData& e) {
  if (_isFocus) return;
  // Set before the event, so listeners already see IsFocus() as true.
  _isFocus = true;
  OnDragStart.Invoke(e);
}

void KDraggable::Unfocus(const platform::PointerEventData& e) {
  if (!_isFocus) return;
  _isFocus = false;
  OnDragEnd.Invoke(e);
}

void KDraggable::Report(const platform::PointerEventData& e) {
  platform::Vec3 world = platform::RectTransformUtility::ScreenToWorldPoint(_camera.Get(), e.position);
  // A world point of (2, 3) with offset (0, 1) is reported as (2, 4).
  OnDragging.Invoke(world.xy() + offset);
}

void KDraggable::OnPointerDown(const platform::PointerEventData& e) {
  if (!Disabled) Focus(e);
}

void KDraggable::OnPointerUp(const platform::PointerEventData& e) {
  if (!Disabled) Unfocus(e);
}

void KDraggable::OnBeginDrag(const platform::PointerEventData& e) {
  if (Disabled) return;
  Focus(e);
  Report(e);
}

void KDraggable::OnDrag(const platform::PointerEventData& e) {
  if (!Disabled) Report(e);
}

void KDraggable::OnEndDrag(const platform::PointerEventData& e) {
  if (Disabled) return;
  // The last position goes out before this handler ends the drag.
  Report(e);
  Unfocus(e);
}

}  // namespace Kibero::TwoDee
