#pragma once
// A rewarded full-screen ad: the reward callback runs only when the ad was watched to the end.
#include "platform/ads/FullScreenAd.h"

namespace platform::ads {

class RewardedAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
  static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback);

  void Show(std::function<void(const Reward&)> onUserEarnedReward);

 private:
  using FullScreenAd::FullScreenAd;
};

}  // namespace platform::ads
