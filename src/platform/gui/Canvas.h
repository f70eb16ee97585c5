#pragma once
// The root of a UI tree. An overlay canvas maps canvas units straight to screen pixels (times the
// scale factor); a camera canvas fills its camera's view, so its world corners are in world
// units. The canvas drives its own rectangle: size = screen / scale factor. Canvases are drawn in
// sort order, then in hierarchy order. A root canvas is laid out once per frame, in the world's
// layout phase (LayOut); code that reads positions right after building calls LayoutNow.
#include "platform/base/Math.h"
#include "platform/gui/UiComponent.h"
#include "platform/scene/ILayoutRoot.h"
#include "platform/scene/Ref.h"

namespace platform {

class Camera;
class RectTransform;

class Canvas : public UiComponent, public ILayoutRoot {
 public:
  Canvas() : UiComponent(Kind::Canvas) {}
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

  RenderMode GetRenderMode() const { return m_mode; }
  void SetRenderMode(RenderMode m) { m_mode = m; }
  Camera* WorldCamera() const { return m_camera.Get(); }
  void SetWorldCamera(Camera* c);
  int SortOrder() const { return m_sortOrder; }
  void SetSortOrder(int o) { m_sortOrder = o; }

  // Scale factor from the canvas scaler on the same object (1 without one).
  float ScaleFactor() const;
  // True for a canvas with no canvas above it.
  bool IsRootCanvas() const;
  // The camera whose mapping applies (null for overlay or a camera canvas without a camera).
  Camera* EffectiveCamera() const;
  // World units to screen pixels for objects on this canvas.
  Affine2 WorldToScreen() const;
  // Sets the canvas rectangle from the screen size and the scaler, then applies every active
  // layout group below it, parents before children. Root canvases only.
  void Refresh();
  void LayOut() override { Refresh(); }

  RectTransform* Rect() const;

 private:
  void RefreshRect();

 protected:
  void OnAttached() override;
  void Awake() override { Refresh(); }

 private:
  RenderMode m_mode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> m_camera;
  int m_sortOrder = 0;
};

}  // namespace platform
