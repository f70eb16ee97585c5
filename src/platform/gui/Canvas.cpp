/*
 * Sizes and places a root canvas to cover the screen or its camera's view, then runs the layout
 * groups below it. The mode picks the effective camera, which supplies the screen size and the
 * world mapping; without one, world units are pixels. A canvas nested under another skips both
 * steps.
 */
#include "platform/gui/Canvas.h"

#include "platform/gui/Camera.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace platform {

void Canvas::OnAttached() { AddRectTransform(gameObject()); }

void Canvas::SetWorldCamera(Camera* c) { m_camera = c; }

RectTransform* Canvas::Rect() const { return gameObject()->GetComponent<RectTransform>(); }

float Canvas::ScaleFactor() const {
  auto* scaler = gameObject()->GetComponent<CanvasScaler>();
  float s = scaler ? scaler->ComputeScale(EffectiveCamera() ? EffectiveCamera()->ScreenSize() : ScreenSize())
                   : 1.0f;
  // A zero, negative or NaN scale becomes 1, since RefreshRect divides by it.
  return s > 0 ? s : 1.0f;
}

bool Canvas::IsRootCanvas() const {
  for (GameObject* p = gameObject()->Parent(); p; p = p->Parent())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

Camera* Canvas::EffectiveCamera() const {
  return m_mode == RenderMode::ScreenSpaceCamera ? m_camera.Get() : nullptr;
}

Affine2 Canvas::WorldToScreen() const {
  Camera* cam = EffectiveCamera();
  return cam ? cam->WorldToScreenMatrix() : Affine2::Identity();
}

namespace {
void ApplyLayoutGroups(GameObject* obj) {
  if (!obj->ActiveSelf() || obj->IsDestroyed()) return;
  // An object's own groups run before its children's, which may depend on the sizes set here.
  for (auto& c : obj->Components())
    if (auto* g = ComponentCast<LayoutGroup>(c.get()); g && g->Enabled()) g->ApplyLayout();
  for (std::size_t i = 0; i < obj->ChildCount(); ++i) ApplyLayoutGroups(obj->Child(i));
}
}  // namespace

void Canvas::Refresh() {
  if (!IsRootCanvas()) return;
  RefreshRect();
  ApplyLayoutGroups(gameObject());
}

void Canvas::RefreshRect() {
  if (!IsRootCanvas()) return;
  RectTransform* rt = Rect();
  Camera* cam = EffectiveCamera();
  Vec2 screen = cam ? cam->ScreenSize() : ScreenSize();
  float scale = ScaleFactor();
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0.5f});
  // A 960x540 screen at scale 0.5 gives a canvas of 1920x1080 units.
  rt->SetSizeDelta(screen / scale);
  transform().SetLocalRotation(0);
  if (cam) {
    float unitsPerPixel = 1.0f / cam->PixelsPerUnit();
    Vec3 p = cam->transform().Position();
    transform().SetLocalPosition({p.x, p.y, 0});
    // Canvas units to pixels to world units: with 50 pixels per unit, 0.5 * 0.02 = 0.01, so 1920
    // canvas units span 19.2 world units, or 960 pixels.
    transform().SetLocalScale({scale * unitsPerPixel, scale * unitsPerPixel, 1});
  } else {
    transform().SetLocalPosition({screen.x / 2, screen.y / 2, 0});
    transform().SetLocalScale({scale, scale, 1});
  }
}

}  // namespace platform
