/*
 * Holds a copy of one promo link, shows its picture and runs the pulse. Showing arms a timer with
 * a random wait; when that fires it starts a pulse and rearms itself, and UpdateItem, called by
 * the sidebar, advances both. Hiding destroys timer and pulse, so neither runs on a hidden icon. A
 * tap goes back to the sidebar with the stored link.
 */
#include "promo/VGSidebarItemBase.h"

#include "platform/scene/GameObject.h"
#include "promo/VGPromoSidebar.h"
#include "util/MathExtensions.h"

namespace Velgra::Promo {

void VGSidebarItemBase::SetModel(const Kibero::Promo::PromoLinkModel& model) {
  _model.emplace(model);
  if (img) img->SetSprite(_model->Sprite());
}

void VGSidebarItemBase::InitItem(VGPromoSidebar& controller, const Kibero::Promo::PromoLinkModel& model) {
  _controller = &controller;
  SetModel(model);
  if (!m_tap) m_tap = std::make_unique<Kibero::UI::CTapHandler>(gameObject(), [this] { OnClick(); });
  gameObject()->SetActive(false);
}

void VGSidebarItemBase::Show(float) {
  // A picture that arrived since is picked up; an icon without one would be an empty box that
  // opens the gate for nothing: it stays hidden.
  if (_model && img) img->SetSprite(_model->Sprite());
  if (!HasPicture()) return;
  gameObject()->SetActive(true);
  StartTimer();
}

void VGSidebarItemBase::Hide(float) {
  gameObject()->SetActive(false);
  _pulser.reset();
  _timer.reset();
  // The pulse can be dropped mid-swing, so the scale is put back to 1 for the next showing.
  if (img) img->Rect()->SetLocalScale({1, 1, 1});
}

void VGSidebarItemBase::StartTimer() {
  const float wait = Kibero::MathExtensions::GetRandom().Range(MinPulseWait, MaxPulseWait);
  if (!_timer) {
    _timer = std::make_unique<Kibero::Chrono::ObservableTimer>(wait);
    Listen(_timer->OnDone, [this] {
      StartPulse();
      _timer->Reset(Kibero::MathExtensions::GetRandom().Range(MinPulseWait, MaxPulseWait));
    });
  } else {
    // Show on an icon already waiting lands here: the existing timer gets a new wait and no second
    // OnDone listener.
    _timer->Reset(wait);
  }
}

void VGSidebarItemBase::StartPulse() {
  Kibero::Anim::PingPongOptions options;
  options.From = PulseFrom;
  options.To = PulseTo;
  options.Duration = PulseDuration;
  options.Count = PulseCount;
  options.Delay = static_cast<float>(gameObject()->SiblingIndex() + 1);
  _pulser = std::make_unique<Kibero::Anim::KSmoothPingPong>(1.0f, options);
  Listen(_pulser->Current, [this](float s) {
    if (img) img->Rect()->SetLocalScale({s, s, 1});
  });
  // Only a flag is set here: StartPulse replaces _pulser, which would destroy the object while its
  // own Update is still raising this event.
  Listen(_pulser->OnDone, [this] { _pulseOver = true; });
}

void VGSidebarItemBase::UpdateItem(float dt) {
  if (_bezier && !_bezier->Update(dt)) _bezier.reset();
  if (_pulser) {
    _pulseOver = false;
    _pulser->Update(dt);
    if (_pulseOver) StartPulse();  // a new pulse at once; it waits its delay again
  }
  if (_timer) _timer->UpdateTimer(dt);
}

void VGSidebarItemBase::OnClick() {
  if (_controller && _model) _controller->OpenLink(*_model);
}

}  // namespace Velgra::Promo
