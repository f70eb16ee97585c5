/*
 * Holds the state of a rewarded ad that reloads itself after it closes. _timer covers the wait,
 * _rewardedAd the loaded ad, and _isLoaded says whether ShowAd may use it.
 */
#pragma once
// A rewarded full-screen ad: onDone runs when the reward is earned, not when the ad closes.
#include <functional>
#include <memory>
#include <optional>

#include "ads/IAd.h"
#include "ads/KAdmobUnitModel.h"
#include "core/Timer.h"
#include "platform/ads/RewardedAd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Kibero::Ads {

class KAdMobReward : public platform::Component, public IAd {
 public:
  // Scene data.
  KAdmobUnitModel data;
  // Waited before each load, also after a close.
  float delayLoad = 0;
  int priority = 0;

  int Priority() const override { return priority; }
  Generic::KObservable<bool>& IsLoaded() override { return _isLoaded; }
  AdType Type() const override { return AdType::Rewarded; }
  bool ShowAd(std::function<void()> onDone) override;
  void InitAd(KAdsProviderBase& provider) override;
  void OnDisabled() override {}

  // False again once the request is sent, even though no ad has arrived yet.
  bool IsWaitingToLoad() const { return _timer.has_value(); }

 protected:
  void Update(float dt) override;

 private:
  void RequestWithDelay();
  void RequestNow();
  void ShowFailed();

  Generic::KObservable<bool> _isLoaded{false};
  // When this is empty, RequestNow returns without a request.
  platform::Ref<KAdsProviderBase> _provider;
  std::shared_ptr<platform::ads::RewardedAd> _rewardedAd;
  std::optional<Chrono::Timer> _timer;
  platform::Subscription _closedSub, _failedSub;
};

}  // namespace Kibero::Ads
