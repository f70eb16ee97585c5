/*
 * Routes loaded ads into one pool per kind and passes show requests to the matching pool. The
 * constructor makes the pools, StartSystem connects them to OnAdLoaded and starts the providers,
 * and from then on the providers' notices fill them.
 */
#include "ads/KAdSystem.h"

#include "ads/KAdsProviderBase.h"
#include "platform/scene/GameObject.h"

namespace Kibero::Ads {

KAdSystem::KAdSystem() {
  for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::Rewarded})
    _adPools.emplace(type, AdPool(type));
}

void KAdSystem::StartSystem(Core::KEngine&) {
  // Must precede InitAdsProvider, or an ad reported during it would miss its pool.
  Listen(OnAdLoaded, [this](IAd& ad) {
    if (auto it = _adPools.find(ad.Type()); it != _adPools.end()) it->second.Add(ad);
  });
  _adsProviders = platform::FindComponents<KAdsProviderBase>(gameObject());
  for (KAdsProviderBase* provider : _adsProviders) provider->InitAdsProvider(*this);
}

bool KAdSystem::Show(AdType type, std::function<void()> onComplete) {
  if (_isDisabled.Value()) return false;
  auto it = _adPools.find(type);
  return it != _adPools.end() && it->second.Show(std::move(onComplete));
}

bool KAdSystem::IsAvailable(AdType type) const {
  const AdPool* pool = Pool(type);
  return pool && pool->GetAvailableAd() != nullptr;
}

const AdPool* KAdSystem::Pool(AdType type) const {
  auto it = _adPools.find(type);
  return it == _adPools.end() ? nullptr : &it->second;
}

}  // namespace Kibero::Ads
