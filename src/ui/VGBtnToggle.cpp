/*
 * Turns tap events into a press dip and a flip of IsOn. The sprite hangs on IsOn itself, so
 * setting the value from code changes the picture too.
 */
#include "ui/VGBtnToggle.h"

#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace Velgra {

void VGBtnToggle::InitTappable(platform::Camera* cam) {
  KTappable::InitTappable(cam);
  // Looked up on each call, ahead of the guard; the listeners read _img when they run, so they use
  // the latest one.
  _img = GetComponent<platform::Image>();
  if (m_wired) return;  // a second initialisation must not double the listeners
  m_wired = true;
  auto scale = [this](float s) {
    if (auto* rt = _img ? _img->Rect() : nullptr) rt->SetLocalScale({s, s, 1});
  };
  Listen(OnStartTap, [scale](const platform::PointerEventData&) { scale(0.95f); });
  Listen(OnEndTap, [scale](const platform::PointerEventData&) { scale(1.0f); });
  Listen(OnEndInside, [this](const platform::PointerEventData&) { IsOn.Next(!IsOn.Value()); });
  Listen(IsOn, [this](const bool& on) {
    if (_img) _img->SetSprite(on ? spriteOn : spriteOff);
  });
}

}  // namespace Velgra
