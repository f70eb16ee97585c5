#pragma once
// One icon of the promo sidebar: shows an app's picture, pulses now and then while shown, and asks
// the parental gate to open the app's store page when tapped.
#include <memory>
#include <optional>

#include "anim/KBezierCurve.h"
#include "anim/KSmoothPingPong.h"
#include "core/ObservableTimer.h"
#include "platform/gui/Image.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"
#include "promo/PromoLinkModel.h"
#include "ui/CTapHandler.h"

namespace Velgra::Promo {

class VGPromoSidebar;

class VGSidebarItemBase : public platform::Component {
 public:
  static constexpr float PulseFrom = 0.95f, PulseTo = 1.05f, PulseDuration = 0.2f;
  static constexpr int PulseCount = 4;
  static constexpr float MinPulseWait = 1.0f, MaxPulseWait = 3.0f;

  // Scene data.
  platform::Child<platform::Image> img = nullptr;

  const Kibero::Promo::PromoLinkModel* Model() const { return _model ? &*_model : nullptr; }
  // Stores the link and shows its picture.
  void SetModel(const Kibero::Promo::PromoLinkModel& model);

  void InitItem(VGPromoSidebar& controller, const Kibero::Promo::PromoLinkModel& model);
  void Show(float duration);
  void Hide(float duration);
  void UpdateItem(float dt);

  bool HasPicture() const { return img && img->GetSprite(); }
  bool IsPulsing() const { return _pulser != nullptr; }
  bool IsWaiting() const { return _timer && _timer->IsRunning(); }

 private:
  void StartTimer();
  void StartPulse();
  void OnClick();

  platform::Vec2 _hidePos, _origPos;
  std::optional<Kibero::Promo::PromoLinkModel> _model;
  std::unique_ptr<Kibero::Anim::KBezierCurve> _bezier;
  std::unique_ptr<Kibero::Anim::KSmoothPingPong> _pulser;
  std::unique_ptr<Kibero::Chrono::ObservableTimer> _timer;
  bool _pulseOver = false;
  platform::Ref<VGPromoSidebar> _controller;
  std::unique_ptr<Kibero::UI::CTapHandler> m_tap;
};

}  // namespace Velgra::Promo
