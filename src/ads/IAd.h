#pragma once
// One ad of a provider: it loads itself, reports IsLoaded, and shows when asked.
#include <functional>

#include "ads/AdType.h"
#include "util/KObservable.h"

namespace Kibero::Ads {

class KAdsProviderBase;

class IAd {
 public:
  virtual ~IAd() = default;
  // Lower is preferred.
  virtual int Priority() const = 0;
  virtual Generic::KObservable<bool>& IsLoaded() = 0;
  virtual AdType Type() const = 0;
  // Whether the ad was shown.
  virtual bool ShowAd(std::function<void()> onDone) = 0;
  virtual void InitAd(KAdsProviderBase& provider) = 0;
  virtual void OnDisabled() = 0;
};

}  // namespace Kibero::Ads
