/*
 * Loads and shows an interstitial for the shared full-screen flow; Present's cast relies on
 * getting an ad that Load delivered.
 */
#include "ads/KAdMobInterstitial.h"

#include "ads/KAdMobManager.h"
#include "platform/ads/InterstitialAd.h"

namespace Kibero::Ads {

using platform::ads::InterstitialAd;

void KAdMobInterstitial::Load(const std::string& unitId, Loaded done) {
  InterstitialAd::Load(unitId, KAdMobManager::Request(),
                       [done = std::move(done)](std::shared_ptr<InterstitialAd> ad,
                                                std::optional<platform::ads::AdError> error) {
                         done(std::move(ad), std::move(error));
                       });
}

void KAdMobInterstitial::Present(platform::ads::FullScreenAd& ad, std::function<void()> onDone) {
  // Registered before Show, so the callback is in place however soon the ad closes or fails.
  RunOnClose(std::move(onDone));
  static_cast<InterstitialAd&>(ad).Show();
}

}  // namespace Kibero::Ads
