#pragma once
// Base of the UI widgets that draw something: colour with alpha and whether the raycast sees it.
#include "platform/base/Math.h"
#include "platform/gui/UiComponent.h"
#include "platform/render/DrawList.h"

namespace platform {

class RectTransform;

class Graphic : public UiComponent {
 public:
  Graphic() : UiComponent(Kind::Graphic) {}
  Color GetColor() const { return m_color; }
  void SetColor(Color c) { m_color = c; }
  float Alpha() const { return m_color.a; }
  void SetAlpha(float a) { m_color.a = a; }
  bool RaycastTarget() const { return m_raycastTarget; }
  void SetRaycastTarget(bool v) { m_raycastTarget = v; }
  // Whether a tap at this point of the rectangle (local space) lands on the widget.
  virtual bool HitsAt(Vec2 /*local*/) const { return true; }

  // A state tint multiplied in when drawing (buttons use it), apart from the colour others animate.
  Color Tint() const { return m_tint; }
  void SetTint(Color c) { m_tint = c; }
  // Colour times tint, with the canvas groups' alpha.
  Color DrawColor(const DrawContext& ctx) const {
    Color c = m_color * m_tint;
    c.a *= ctx.groupAlpha;
    return c;
  }

  RectTransform* Rect() const;
  // Adds this widget's quads to the list.
  virtual void Populate(DrawList& list, const DrawContext& ctx) const = 0;

 protected:
  void OnAttached() override;

 private:
  Color m_color = Color::White();
  Color m_tint = Color::White();
  bool m_raycastTarget = true;
};

}  // namespace platform
