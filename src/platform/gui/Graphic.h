#pragma once
// Base of the UI widgets that draw something: colour with alpha and whether the raycast sees it.
#include "platform/base/Math.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Component.h"

namespace platform {

class RectTransform;

class Graphic : public Component {
 public:
  Color GetColor() const { return m_color; }
  void SetColor(Color c) { m_color = c; }
  float Alpha() const { return m_color.a; }
  void SetAlpha(float a) { m_color.a = a; }
  bool RaycastTarget() const { return m_raycastTarget; }
  void SetRaycastTarget(bool v) { m_raycastTarget = v; }

  RectTransform* Rect() const;
  // Adds this widget's quads to the list.
  virtual void Populate(DrawList& list, const DrawContext& ctx) const = 0;

 protected:
  void OnAttached() override;

 private:
  Color m_color = Color::White();
  bool m_raycastTarget = true;
};

}  // namespace platform
