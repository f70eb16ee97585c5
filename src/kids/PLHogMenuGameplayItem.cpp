/*
 * Runs a card's press, selection and entrance animations and passes its tap to the screen.
 * InitItem has to come before OnShow, because it records the resting position that the entrance
 * moves back to. Movement and pulses share one tween object, which advances through UpdateItem,
 * and each change of scale ends in SetScale.
 */
#include "kids/PLHogMenuGameplayItem.h"

#include "audio/KSfxManager.h"
#include "kids/Constants.h"
#include "kids/PLHogMenu.h"
#include "kids/PLHogMenuSelectGameplay.h"
#include "kids/UiPoint.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace Velgra::Peeklet {

// Call it while the card is at rest: the anchored position found here becomes the target of later
// entrances.
void PLHogMenuGameplayItem::InitItem(PLHogMenuSelectGameplay& controller) {
  PLHogMenu* menu = controller.MainController();
  InitTappable(menu ? menu->renderCamera.Get() : nullptr);
  _controller = &controller;
  _particlePool = controller.ParticlePool();
  if (auto* rt = Rt()) _initPos = rt->AnchoredPosition();
  // A repeated InitItem must not add a second pair of press listeners.
  if (!m_wired) {
    m_wired = true;
    Listen(OnStartTap, [this](const platform::PointerEventData&) { SetScale({0.95f, 0.95f}); });
    Listen(OnEndTap, [this](const platform::PointerEventData&) { SetScale({1, 1}); });
  }
  SetIsSelected(false);
}

void PLHogMenuGameplayItem::SetScale(platform::Vec2 s) {
  if (auto* rt = Rt()) rt->SetLocalScale({s.x, s.y, 1});
}

// Deselecting returns before the pulse, so resetting all cards causes no animation.
void PLHogMenuGameplayItem::SetIsSelected(bool value) {
  _isSelected = value;
  if (auto* img = imgSelected.Get()) img->gameObject()->SetActive(value);
  if (!value) return;
  VGTweens::PulseData pulse;
  pulse.Count = 1;
  pulse.Cur = [this](platform::Vec2 s) { SetScale(s); };
  _tween.Pulse(pulse);
}

PLHogMenuGameplayItem& PLHogMenuGameplayItem::SetDone(bool flag) {
  if (auto* img = imgDone.Get()) img->gameObject()->SetActive(flag);
  return *this;
}

// The mark's active state is the only record of done; a card without the image reports false.
bool PLHogMenuGameplayItem::IsDone() const {
  auto* img = imgDone.Get();
  return img && img->gameObject()->ActiveSelf();
}

void PLHogMenuGameplayItem::OnShow(bool flag) {
  if (!flag) return;
  auto* rt = Rt();
  if (!rt) return;
  rt->SetAnchoredPosition(HidePos());
  VGTweens::MoveData move;
  move.Duration = 0.5f;
  // Cards enter one after another by their place in the hierarchy: sibling 0 has no delay, sibling
  // 2 waits 0.6 s.
  move.Delay = static_cast<float>(gameObject()->SiblingIndex()) * 0.3f;
  move.ControlT = 0.1f;
  move.ControlPoint = {50, 50};
  move.OnDone = [this] {
    VGTweens::PulseData pulse;
    pulse.Count = 1;
    pulse.Cur = [this](platform::Vec2 s) { SetScale(s); };
    pulse.OnDone = [this] {
      if (auto* screen = _controller.Get())
        if (auto* sfx = screen->Sfx()) sfx->PlaySound(Constants::SfxDing);
      if (auto* pool = _particlePool.Get())
        if (auto* rt = Rt()) pool->Activate("stars", WorldCentre(*rt));
    };
    _tween.Pulse(pulse);
  };
  // The step callback asks this Ref each time, so a rectangle that is gone by then is skipped.
  platform::Ref<platform::RectTransform> target = rt;
  _tween.Move(
      HidePos(), _initPos,
      [target](platform::Vec2 p) {
        if (auto* r = target.Get()) r->SetAnchoredPosition(p);
      },
      move);
}

void PLHogMenuGameplayItem::OnPointerClick(const platform::PointerEventData&) {
  if (Disabled) return;
  if (auto* screen = _controller.Get()) screen->SelectItem(*this);
}

}  // namespace Velgra::Peeklet
