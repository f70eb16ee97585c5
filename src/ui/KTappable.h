#pragma once
// A UI object that reports press and release, telling a release inside its rectangle from one
// outside. Disabled until its owner calls InitTappable; while disabled it ignores everything.
#include "platform/base/Event.h"
#include "platform/gui/Camera.h"
#include "platform/gui/RectTransform.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"

namespace Kibero::UI {

class KTappable : public platform::Component,
                  public platform::IPointerDownHandler,
                  public platform::IPointerUpHandler {
 public:
  // Scales the tappable's rectangle while it is pressed.
  class Scaler {
   public:
    Scaler(KTappable& tappable, float scaleTap, float scaleNormal);
  };

  bool Disabled = true;
  platform::Event<KTappable, const platform::PointerEventData&> OnStartTap, OnEndOutside, OnEndInside,
      OnEndTap;

  void OnPointerDown(const platform::PointerEventData& eventData) override;
  void OnPointerUp(const platform::PointerEventData& eventData) override;
  virtual void InitTappable(platform::Camera* cam);
  void ExecOnEnabled(const std::function<void()>& callback) const {
    if (!Disabled && callback) callback();
  }

  platform::RectTransform* Rt() const { return _rt; }
  bool IsInside(platform::Vec2 screenPos) const;

 private:
  platform::Child<platform::RectTransform> _rt = nullptr;
  platform::Ref<platform::Camera> _cam;
};

}  // namespace Kibero::UI
