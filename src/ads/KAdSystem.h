#pragma once
// The ad system: every ad that reports loaded goes into the pool of its kind; a request shows the
// loaded ad with the best priority. Providers are found below the system and started by it.
// Interstitials are paced: at most one per interstitialInterval seconds, none in the first
// firstInterstitialAfter seconds of a run (both 0: no pacing).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ads/AdPool.h"
#include "ads/IAdSystem.h"
#include "core/ISystem.h"
#include "core/KEngine.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"

namespace Kibero::Ads {

class KAdsProviderBase;

class KAdSystem : public platform::Component, public Core::ISystem, public IAdSystem {
 public:
  KAdSystem();

  // Scene data.
  float interstitialInterval = 0;
  float firstInterstitialAfter = 0;

  platform::Event<KAdSystem, const std::string&> OnAdManagerInitialized;
  platform::Event<KAdSystem, IAd&> OnAdLoaded;
  platform::Event<KAdSystem, IAd&> OnAdUnloaded;

  Generic::KObservable<bool>& IsDisabled() override { return _isDisabled; }
  bool Show(AdType type, std::function<void()> onComplete) override;
  bool IsAvailable(AdType type) const override;

  void InitSystem() override {}
  void StartSystem(Core::KEngine& gameEngine) override;
  void UpdateSystem(float dt) override { m_runTime += dt; }
  // Whether an interstitial may be shown now (one still needs to be loaded).
  bool IsInterstitialDue() const;

  // The first provider of type T, or null.
  template <typename T>
  T* GetProvider() const {
    for (KAdsProviderBase* p : _adsProviders)
      if (auto* t = dynamic_cast<T*>(p)) return t;
    return nullptr;
  }
  const AdPool* Pool(AdType type) const;

  // Raised by the providers.
  void NotifyAdManagerInitialized(const std::string& providerId) {
    OnAdManagerInitialized.Invoke(providerId);
  }
  void NotifyAdLoaded(IAd& ad) { OnAdLoaded.Invoke(ad); }
  void NotifyAdUnloaded(IAd& ad) { OnAdUnloaded.Invoke(ad); }

 private:
  Generic::KObservable<bool> _isDisabled{false};
  std::vector<platform::Child<KAdsProviderBase>> _adsProviders;
  std::map<AdType, AdPool> _adPools;
  float m_runTime = 0;
  float m_lastInterstitialAt = 0;
  bool m_shownInterstitial = false;
};

}  // namespace Kibero::Ads
