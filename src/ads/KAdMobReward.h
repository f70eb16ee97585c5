#pragma once
// A rewarded full-screen ad: onDone runs when the reward is earned, not when the ad closes.
#include "ads/KAdMobFullScreen.h"

namespace Kibero::Ads {

class KAdMobReward : public KAdMobFullScreen {
 public:
  KAdMobReward() : KAdMobFullScreen("Rewarded") {}
  AdType Type() const override { return AdType::Rewarded; }

 protected:
  void Load(const std::string& unitId, Loaded done) override;
  void Present(platform::ads::FullScreenAd& ad, std::function<void()> onDone) override;
};

}  // namespace Kibero::Ads
