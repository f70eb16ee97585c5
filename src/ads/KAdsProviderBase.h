#pragma once
// An ad provider: owns the ads below it and turns them off when the ad system is disabled.
#include <string>
#include <vector>

#include "ads/IAd.h"
#include "ads/IAdsProvider.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Kibero::Ads {

class KAdsProviderBase : public platform::Component, public IAdsProvider {
 public:
  // Scene data.
  bool isDisabled = false;
  bool isTestMode = false;

  bool IsTestMode() const override { return isTestMode; }
  virtual std::string Id() const = 0;
  void InitAdsProvider(KAdSystem& adSystem) override;

  // The first own ad of that kind, or null.
  IAd* GetAdByType(AdType adType) const;
  KAdSystem* AdSystem() const { return _adSystem.Get(); }
  const std::vector<IAd*>& Ads() const { return _ads; }

 protected:
  platform::Ref<KAdSystem> _adSystem;
  std::vector<IAd*> _ads;
};

}  // namespace Kibero::Ads
