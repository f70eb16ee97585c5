#pragma once
// A UI rectangle above a touch surface that follows the surface's touches: a touch that starts
// inside it is reported, and so is its end, inside or outside.
#include "platform/base/Event.h"
#include "platform/gui/Camera.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"
#include "ui/KTouchSurface.h"

namespace Kibero::UI {

class KRTTouchListenerBase : public platform::Component {
 public:
  using Touch = KTouchSurface::Touch;

  platform::Event<KRTTouchListenerBase, const Touch&> OnStartTouch, OnEndTouch, OnEndTouchInside,
      OnEndTouchOutside;

  virtual void InitTouchListener(KTouchSurface* surface, platform::Camera* cam);
  bool IsInside(platform::Vec2 screenPos) const;
  bool IsFocus() const { return _isFocus; }
  platform::RectTransform* ParentRect() const { return _parent.Get(); }

 private:
  void StartTouch(const Touch& touch);
  void EndTouch(const Touch& touch);

  platform::Ref<platform::Camera> _camera;
  platform::Ref<KTouchSurface> _touchSurface;
  platform::Child<platform::RectTransform> _rt = nullptr;
  platform::Ref<platform::RectTransform> _parent;
  bool _isFocus = false;
  platform::Subscription m_onStart, m_onEnd;
};

}  // namespace Kibero::UI
