#pragma once
// A clickable widget: raises OnClick on a click while it is interactable (and every canvas group
// above it is), and tints its target graphic by state (normal, pressed, disabled) through the
// graphic's tint, so its own colour stays free for animation.
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class Graphic;

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  Event<Button> OnClick;

  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool v);
  // Interactable itself and not below a group that is not.
  bool IsInteractable() const;
  // The graphic it tints: the one on its object unless set.
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* g);
  Color NormalColor() const { return m_normal; }
  void SetNormalColor(Color c) {
    m_normal = c;
    ApplyTint();
  }
  Color PressedColor() const { return m_pressed; }
  void SetPressedColor(Color c) { m_pressed = c; }
  Color DisabledColor() const { return m_disabled; }
  void SetDisabledColor(Color c) {
    m_disabled = c;
    ApplyTint();
  }

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;

 protected:
  void OnAttached() override;
  void Start() override { ApplyTint(); }

 private:
  void ApplyTint();

  bool m_interactable = true;
  bool m_isPressed = false;
  Ref<Graphic> m_target;  // once destroyed, the button tints its own graphic again
  Color m_normal = Color::White();
  Color m_pressed{0.8f, 0.8f, 0.8f, 1};
  Color m_disabled{0.6f, 0.6f, 0.6f, 0.5f};
};

}  // namespace platform
