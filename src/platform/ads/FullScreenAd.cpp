/*
 * Runs the load and the single showing of a full-screen ad through the network's delayed calls and
 * display. The closures hold a shared pointer to the ad, so it outlives its caller's reference
 * until they are dropped.
 */
#include "platform/ads/FullScreenAd.h"

namespace platform::ads {

void FullScreenAd::ScheduleLoad(const std::string& unitId, std::function<void(std::optional<AdError>)> done) {
  AdNetwork& net = AdNetwork::Get();
  net.After(net.Settings().loadDelay, [unitId, done = std::move(done)] {
    AdNetwork& n = AdNetwork::Get();
    if (n.LoadFails(unitId))
      done(AdError{3, n.Settings().failMessage});
    else
      done(std::nullopt);
  });
}

void FullScreenAd::ShowAs(FullScreenKind kind, std::function<void()> onReward) {
  AdNetwork& net = AdNetwork::Get();
  // The ad must already be owned by a shared_ptr, or shared_from_this throws.
  auto self = shared_from_this();
  // A refusal leaves m_shown unset, so an ad blocked by another one can be shown later.
  if (!CanShowAd() || net.Showing()) {
    AdError error{1, CanShowAd() ? "Another ad is showing." : "The ad has already been shown."};
    net.After(0, [self, error] { self->OnAdFullScreenContentFailed(error); });
    return;
  }
  m_shown = true;
  const AdNetworkSettings& s = net.Settings();
  ShownAd shown{kind, m_unitId, 0, s.closeDelay, kind == FullScreenKind::Rewarded ? s.rewardedLength : 0,
                false};
  net.Display(
      shown, [self] { if (!self->m_destroyed) self->OnAdFullScreenContentOpened(); },
      onReward ? [self, onReward] { if (!self->m_destroyed) onReward(); } : std::function<void()>(),
      [self] { if (!self->m_destroyed) self->OnAdFullScreenContentClosed(); });
}

}  // namespace platform::ads
