#pragma once
// A full-screen ad between scenes: onDone runs when it closes or fails to show.
#include "ads/KAdMobFullScreen.h"

namespace Kibero::Ads {

class KAdMobInterstitial : public KAdMobFullScreen {
 public:
  KAdMobInterstitial() : KAdMobFullScreen("Interstitial") {}
  AdType Type() const override { return AdType::Interstitial; }

 protected:
  void Load(const std::string& unitId, Loaded done) override;
  void Present(platform::ads::FullScreenAd& ad, std::function<void()> onDone) override;
};

}  // namespace Kibero::Ads
