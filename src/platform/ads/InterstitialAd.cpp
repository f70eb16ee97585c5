/*
 * Records the request with the network, then turns the result of the scheduled load into a new ad
 * or an error.
 */
#include "platform/ads/InterstitialAd.h"

namespace platform::ads {

void InterstitialAd::Load(const std::string& unitId, const AdRequest& request, LoadCallback callback) {
  AdNetwork::Get().RecordRequest(AdKind::Interstitial, unitId, request);
  if (!callback) return;
  ScheduleLoad(unitId, [unitId, callback](std::optional<AdError> error) {
    callback(error ? nullptr : std::shared_ptr<InterstitialAd>(new InterstitialAd(unitId)), error);
  });
}

}  // namespace platform::ads
