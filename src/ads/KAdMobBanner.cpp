/*
 * Creates a banner view once the delay has run out, hides it when it has loaded and then lets
 * ShowAd and HideAd switch it. InitAd starts the delay, Update counts it down, and _isLoaded gates
 * showing and hiding.
 */
#include "ads/KAdMobBanner.h"

#include "ads/KAdMobManager.h"

namespace Kibero::Ads {

void KAdMobBanner::InitAd(KAdsProviderBase& provider) {
  _provider = &provider;
  _timer.emplace(delayLoad);
}

void KAdMobBanner::Update(float dt) {
  if (_timer && !_timer->UpdateTimer(dt)) {
    _timer.reset();
    Request();
  }
}

void KAdMobBanner::Request() {
  _isLoaded.Next(false);
  const KAdsProviderBase* provider = _provider.Get();
  if (!provider) return;
  _banner = std::make_unique<platform::ads::BannerView>(data.unit.GetUnitId(provider->IsTestMode()),
                                                        platform::ads::AdSize::Banner(), data.position);
  // Subscribed before LoadAd, so a load that finishes at once is not missed.
  _loadedSub = _banner->OnBannerAdLoaded.Subscribe([this] {
    _banner->Hide();
    _isLoaded.Next(true);
  });
  _banner->LoadAd(KAdMobManager::Request());
}

bool KAdMobBanner::ShowAd(std::function<void()>) {
  if (!_isLoaded.Value() || !_banner) return false;
  _banner->Show();
  return true;
}

void KAdMobBanner::HideAd() {
  if (_isLoaded.Value() && _banner) _banner->Hide();
}

}  // namespace Kibero::Ads
