#pragma once
// A rewarded full-screen ad: the reward callback runs only when the ad was watched to the end.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/base/Event.h"

namespace platform::ads {

class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
  static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback);

  const std::string& UnitId() const { return m_unitId; }
  bool CanShowAd() const { return !m_shown && !m_destroyed; }
  void Show(std::function<void(const Reward&)> onUserEarnedReward);
  void Destroy();

  Event<> OnAdFullScreenContentOpened;
  Event<> OnAdFullScreenContentClosed;
  Event<const AdError&> OnAdFullScreenContentFailed;

 private:
  explicit RewardedAd(std::string unitId) : m_unitId(std::move(unitId)) {}
  std::string m_unitId;
  bool m_shown = false;
  bool m_destroyed = false;
};

}  // namespace platform::ads
