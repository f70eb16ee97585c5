#pragma once
// A full-screen ad of the simulated network. Load it, show it once, get told when it closes.
#include "platform/ads/FullScreenAd.h"

namespace platform::ads {

class InterstitialAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
  // After the network's load delay: the ad, or no ad and an error.
  static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback);

  void Show() { ShowAs(FullScreenKind::Interstitial, nullptr); }

 private:
  using FullScreenAd::FullScreenAd;
};

}  // namespace platform::ads
