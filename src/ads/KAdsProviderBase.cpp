/*
 * Gathers the ads found from the provider's own game object and passes a disabling on to them.
 */
#include "ads/KAdsProviderBase.h"

#include "ads/KAdSystem.h"
#include "platform/scene/GameObject.h"

namespace Kibero::Ads {

void KAdsProviderBase::InitAdsProvider(KAdSystem& adSystem) {
  _adSystem = &adSystem;
  _ads = platform::FindComponents<IAd>(gameObject());
  Listen(adSystem.IsDisabled(), [this](const bool& disabled) {
    // Enabling again is ignored here; the ads are told of disabling alone.
    if (!disabled) return;
    for (IAd* ad : _ads) ad->OnDisabled();
  });
}

IAd* KAdsProviderBase::GetAdByType(AdType adType) const {
  for (IAd* ad : _ads)
    if (ad->Type() == adType) return ad;
  return nullptr;
}

}  // namespace Kibero::Ads
