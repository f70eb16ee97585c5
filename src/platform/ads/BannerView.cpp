/*
 * Registers a banner with the network until it is destroyed and answers each load request, after a
 * delay, with a loaded or a failed event.
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/AdNetwork.h"

namespace platform::ads {

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : m_unitId(std::move(unitId)), m_size(size), m_position(position) {
  AdNetwork::Get().AddBanner(this);
}

BannerView::~BannerView() { Destroy(); }

void BannerView::LoadAd(const AdRequest& request) {
  if (m_destroyed) return;
  AdNetwork& net = AdNetwork::Get();
  net.RecordRequest(AdKind::Banner, m_unitId, request);
  std::weak_ptr<const char> alive = m_alive;
  net.After(net.Settings().loadDelay, [this, alive] {
    // The view may be gone when the delay ends, so the weak pointer is tested before any member is
    // read.
    if (alive.expired() || m_destroyed) return;
    AdNetwork& n = AdNetwork::Get();
    if (n.LoadFails(m_unitId)) {
      OnBannerAdLoadFailed(AdError{3, n.Settings().failMessage});
      return;
    }
    // Set before the event, so listeners already see IsLoaded() as true.
    m_loaded = true;
    OnBannerAdLoaded();
  });
}

// Only the flag changes; the strip follows at the ad view's next refresh.
void BannerView::Show() { m_visible = true; }
void BannerView::Hide() { m_visible = false; }

void BannerView::Destroy() {
  // The destructor calls this again after an explicit Destroy.
  if (m_destroyed) return;
  m_destroyed = true;
  m_alive.reset();
  AdNetwork::Get().RemoveBanner(this);
}

}  // namespace platform::ads
