/*
 * Turns pointer presses and releases into tap events: a press raises OnStartTap, a release raises
 * OnEndInside or OnEndOutside and then OnEndTap, and a Scaler listens to the first and last to
 * resize the rectangle.
 */
#include "ui/KTappable.h"

#include "platform/gui/RectTransformUtility.h"
#include "platform/scene/GameObject.h"

namespace Kibero::UI {

KTappable::Scaler::Scaler(KTappable& tappable, float scaleTap, float scaleNormal) {
  KTappable* t = &tappable;
  auto scale = [t](float s) {
    // Falls back to a lookup, because Rt() is null until InitTappable has run.
    if (auto* rt = t->Rt() ? t->Rt() : platform::RectTransform::Of(t->gameObject()))
      rt->SetLocalScale({s, s, 1});
  };
  tappable.Listen(tappable.OnStartTap,
                  [scale, scaleTap](const platform::PointerEventData&) { scale(scaleTap); });
  tappable.Listen(tappable.OnEndTap,
                  [scale, scaleNormal](const platform::PointerEventData&) { scale(scaleNormal); });
}

void KTappable::InitTappable(platform::Camera* cam) {
  _rt = platform::RectTransform::Of(gameObject());
  _cam = cam;
  Disabled = false;
}

bool KTappable::IsInside(platform::Vec2 screenPos) const {
  return _rt && platform::RectTransformUtility::RectangleContainsScreenPoint(*_rt, screenPos, _cam.Get());
}

void KTappable::OnPointerDown(const platform::PointerEventData& eventData) {
  if (Disabled) return;
  OnStartTap.Invoke(eventData);
}

void KTappable::OnPointerUp(const platform::PointerEventData& eventData) {
  if (Disabled) return;
  if (IsInside(eventData.position))
    OnEndInside.Invoke(eventData);
  else
    OnEndOutside.Invoke(eventData);
  // Raised for both outcomes, so the normal scale returns even after a release outside.
  OnEndTap.Invoke(eventData);
}

}  // namespace Kibero::UI
