/*
 * Records the request, turns the scheduled load into an ad or an error, and passes the reward on
 * when the network reports it.
 */
#include "platform/ads/RewardedAd.h"

namespace platform::ads {

void RewardedAd::Load(const std::string& unitId, const AdRequest& request, LoadCallback callback) {
  AdNetwork::Get().RecordRequest(AdKind::Rewarded, unitId, request);
  if (!callback) return;
  ScheduleLoad(unitId, [unitId, callback](std::optional<AdError> error) {
    callback(error ? nullptr : std::shared_ptr<RewardedAd>(new RewardedAd(unitId)), error);
  });
}

void RewardedAd::Show(std::function<void(const Reward&)> onUserEarnedReward) {
  // The wrapper is never empty, so a missing callback is checked when the reward arrives.
  ShowAs(FullScreenKind::Rewarded, [onUserEarnedReward] {
    if (onUserEarnedReward) onUserEarnedReward(Reward{});
  });
}

}  // namespace platform::ads
