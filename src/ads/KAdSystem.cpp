/*
 * Collects loaded ads into one pool per ad type and serves show requests from them, pacing
 * interstitials by run time summed in UpdateSystem.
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
  // Subscribed before the providers start, so an ad reported during their start is not missed.
  Listen(OnAdLoaded, [this](IAd& ad) {
    if (auto it = _adPools.find(ad.Type()); it != _adPools.end()) it->second.Add(ad);
  });
  _adsProviders = platform::FindComponents<KAdsProviderBase>(gameObject());
  for (KAdsProviderBase* provider : _adsProviders) provider->InitAdsProvider(*this);
}

bool KAdSystem::Show(AdType type, std::function<void()> onComplete) {
  if (_isDisabled.Value()) return false;
  if (type == AdType::Interstitial && !IsInterstitialDue()) return false;
  auto it = _adPools.find(type);
  if (it == _adPools.end() || !it->second.Show(std::move(onComplete))) return false;
  // Only a successful show moves the pacing clock; a refused one costs no waiting time.
  if (type == AdType::Interstitial) {
    m_shownInterstitial = true;
    m_lastInterstitialAt = m_runTime;
  }
  return true;
}

// With 30 and 60 set, a first show at 35 s allows the next from 95 s.
bool KAdSystem::IsInterstitialDue() const {
  if (m_runTime < firstInterstitialAfter) return false;
  return !m_shownInterstitial || m_runTime - m_lastInterstitialAt >= interstitialInterval;
}

// Ignores pacing and the disabled flag, so Show may still refuse.
bool KAdSystem::IsAvailable(AdType type) const {
  const AdPool* pool = Pool(type);
  return pool && pool->GetAvailableAd() != nullptr;
}

const AdPool* KAdSystem::Pool(AdType type) const {
  auto it = _adPools.find(type);
  return it == _adPools.end() ? nullptr : &it->second;
}

}  // namespace Kibero::Ads
