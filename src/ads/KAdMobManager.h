#pragma once
// The ad provider over the ad network SDK. This is a game for young children: the network is told
// so before it starts (child-directed, under the age of consent, general-audience ads only), the
// consent form is asked for as for a child, and every ad request is non-personalised.
#include <string>

#include "ads/KAdsProviderBase.h"
#include "platform/ads/AdTypes.h"

namespace Kibero::Ads {

class KAdMobManager : public KAdsProviderBase {
 public:
  std::string Id() const override { return "admob"; }
  void InitAdsProvider(KAdSystem& adSystem) override;

  // The request every ad of this provider sends.
  static platform::ads::AdRequest Request();
  static platform::ads::RequestConfiguration ChildDirectedConfiguration();
  static platform::ads::ConsentRequestParameters ConsentParameters();

 private:
  void Initialize();
  void InitAds();
};

}  // namespace Kibero::Ads
