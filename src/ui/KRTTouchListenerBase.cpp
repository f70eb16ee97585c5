/*
 * Subscribes to a touch surface and passes on the touches that begin inside this object's
 * rectangle. The start decides focus, and the end is reported only if focus was gained.
 */
#include "ui/KRTTouchListenerBase.h"

#include "platform/gui/RectTransformUtility.h"
#include "platform/scene/GameObject.h"

namespace Kibero::UI {

void KRTTouchListenerBase::InitTouchListener(KTouchSurface* surface, platform::Camera* cam) {
  _camera = cam;
  _touchSurface = surface;
  _rt = platform::RectTransform::Of(gameObject());
  _parent = gameObject()->Parent() ? platform::RectTransform::Of(gameObject()->Parent()) : nullptr;
  // Old subscriptions go first, so a null surface leaves the listener bound to nothing.
  m_onStart.Reset();
  m_onEnd.Reset();
  if (!surface) return;
  m_onStart = surface->OnStartTouch += [this](const Touch& t) { StartTouch(t); };
  m_onEnd = surface->OnEndTouch += [this](const Touch& t) { EndTouch(t); };
}

bool KRTTouchListenerBase::IsInside(platform::Vec2 screenPos) const {
  return _rt && platform::RectTransformUtility::RectangleContainsScreenPoint(*_rt, screenPos, _camera.Get());
}

void KRTTouchListenerBase::StartTouch(const Touch& touch) {
  if (!gameObject()->ActiveInHierarchy()) return;
  // Tested only here: a finger that later slides out still gets its end reported, as outside.
  _isFocus = IsInside(touch.ScreenPos());
  if (_isFocus) OnStartTouch.Invoke(touch);
}

void KRTTouchListenerBase::EndTouch(const Touch& touch) {
  if (!gameObject()->ActiveInHierarchy()) return;
  if (_isFocus) {
    OnEndTouch.Invoke(touch);
    if (IsInside(touch.ScreenPos()))
      OnEndTouchInside.Invoke(touch);
    else
      OnEndTouchOutside.Invoke(touch);
  }
  // Cleared last, so end listeners still read IsFocus() as true.
  _isFocus = false;
}

}  // namespace Kibero::UI
