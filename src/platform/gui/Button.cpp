/*
 * Turns pointer events into a pressed state, a tint and a click. The tint is worked out only when
 * ApplyTint is called, not per frame, so a change in a canvas group above shows at the next such
 * call.
 */
#include "platform/gui/Button.h"

#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace platform {

void Button::OnAttached() { AddRectTransform(gameObject()); }

void Button::SetTargetGraphic(Graphic* g) { m_target = g; }

Graphic* Button::TargetGraphic() const {
  Graphic* target = m_target.Get();
  return target ? target : gameObject()->GetComponent<Graphic>();
}

bool Button::IsInteractable() const { return m_interactable && CanvasGroup::IsInteractable(gameObject()); }

void Button::SetInteractable(bool v) {
  m_interactable = v;
  // Otherwise a button enabled again would still look pressed.
  if (!v) m_isPressed = false;
  ApplyTint();
}

void Button::ApplyTint() {
  Graphic* g = TargetGraphic();
  if (!g) return;
  g->SetTint(!IsInteractable() ? m_disabled : m_isPressed ? m_pressed : m_normal);
}

void Button::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  m_isPressed = true;
  ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
  m_isPressed = false;
  ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
  // Checked again, as the button may have been disabled since the press.
  if (IsInteractable()) OnClick.Invoke();
}

}  // namespace platform
