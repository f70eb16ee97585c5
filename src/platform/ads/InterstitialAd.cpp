#include "platform/ads/InterstitialAd.h"

#include "platform/ads/AdNetwork.h"

namespace platform::ads {

void InterstitialAd::Load(const std::string& unitId, const AdRequest&, LoadCallback callback) {
  AdNetwork& net = AdNetwork::Get();
  net.After(net.Settings().loadDelay, [unitId, callback = std::move(callback)] {
    AdNetwork& n = AdNetwork::Get();
    if (!callback) return;
    if (n.LoadFails(unitId)) callback(nullptr, AdError{3, n.Settings().failMessage});
    else callback(std::shared_ptr<InterstitialAd>(new InterstitialAd(unitId)), std::nullopt);
  });
}

void InterstitialAd::Show() {
  AdNetwork& net = AdNetwork::Get();
  auto self = shared_from_this();
  if (!CanShowAd() || net.Showing()) {
    AdError error{1, CanShowAd() ? "Another ad is showing." : "The ad has already been shown."};
    net.After(0, [self, error] { self->OnAdFullScreenContentFailed(error); });
    return;
  }
  m_shown = true;
  ShownAd shown{FullScreenKind::Interstitial, m_unitId, 0, net.Settings().closeDelay, 0, false};
  net.Display(
      shown, [self] { if (!self->m_destroyed) self->OnAdFullScreenContentOpened(); }, nullptr,
      [self] { if (!self->m_destroyed) self->OnAdFullScreenContentClosed(); });
}

void InterstitialAd::Destroy() { m_destroyed = true; }

}  // namespace platform::ads
