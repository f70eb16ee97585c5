#include "platform/ads/RewardedAd.h"

#include "platform/ads/AdNetwork.h"

namespace platform::ads {

void RewardedAd::Load(const std::string& unitId, const AdRequest&, LoadCallback callback) {
  AdNetwork& net = AdNetwork::Get();
  net.After(net.Settings().loadDelay, [unitId, callback = std::move(callback)] {
    AdNetwork& n = AdNetwork::Get();
    if (!callback) return;
    if (n.LoadFails(unitId)) callback(nullptr, AdError{3, n.Settings().failMessage});
    else callback(std::shared_ptr<RewardedAd>(new RewardedAd(unitId)), std::nullopt);
  });
}

void RewardedAd::Show(std::function<void(const Reward&)> onUserEarnedReward) {
  AdNetwork& net = AdNetwork::Get();
  auto self = shared_from_this();
  if (!CanShowAd() || net.Showing()) {
    AdError error{1, CanShowAd() ? "Another ad is showing." : "The ad has already been shown."};
    net.After(0, [self, error] { self->OnAdFullScreenContentFailed(error); });
    return;
  }
  m_shown = true;
  ShownAd shown{FullScreenKind::Rewarded, m_unitId, 0, net.Settings().closeDelay, net.Settings().rewardedLength, false};
  net.Display(
      shown, [self] { if (!self->m_destroyed) self->OnAdFullScreenContentOpened(); },
      [self, onUserEarnedReward = std::move(onUserEarnedReward)] {
        if (!self->m_destroyed && onUserEarnedReward) onUserEarnedReward(Reward{});
      },
      [self] { if (!self->m_destroyed) self->OnAdFullScreenContentClosed(); });
}

void RewardedAd::Destroy() { m_destroyed = true; }

}  // namespace platform::ads
