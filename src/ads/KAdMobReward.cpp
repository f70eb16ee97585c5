/*
 * Loads a rewarded ad with the provider's shared request and ties the caller's callback to the
 * reward.
 */
#include "ads/KAdMobReward.h"

#include "ads/KAdMobManager.h"
#include "platform/ads/RewardedAd.h"
#include "platform/base/Log.h"

namespace Kibero::Ads {

using platform::ads::RewardedAd;

void KAdMobReward::Load(const std::string& unitId, Loaded done) {
  RewardedAd::Load(
      unitId, KAdMobManager::Request(),
      [done = std::move(done)](std::shared_ptr<RewardedAd> ad, std::optional<platform::ads::AdError> error) {
        // Tested and logged first, because the moves into done leave ad empty.
        if (ad && !error) platform::Log::Info("Rewarded ad loaded.");
        done(std::move(ad), std::move(error));
      });
}

void KAdMobReward::Present(platform::ads::FullScreenAd& ad, std::function<void()> onDone) {
  // onDone bypasses RunOnClose, so closing without a reward does not run it.
  static_cast<RewardedAd&>(ad).Show([onDone = std::move(onDone)](const platform::ads::Reward&) {
    if (onDone) onDone();
  });
}

}  // namespace Kibero::Ads
