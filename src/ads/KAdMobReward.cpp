/*
 * Runs one rewarded ad through delay, load, show and reload, with _isLoaded telling whether it can
 * be offered. The timer set by RequestWithDelay is counted down in Update, which then calls
 * RequestNow. Reward and closing are handled apart: the first runs onDone, the second starts the
 * next delay.
 */
#include "ads/KAdMobReward.h"

#include "ads/KAdMobManager.h"
#include "platform/base/Log.h"

namespace Kibero::Ads {

using platform::ads::AdError;
using platform::ads::RewardedAd;

void KAdMobReward::InitAd(KAdsProviderBase& provider) {
  _provider = &provider;
  RequestWithDelay();
}

void KAdMobReward::RequestWithDelay() {
  _isLoaded.Next(false);
  _timer.emplace(delayLoad);
}

void KAdMobReward::Update(float dt) {
  if (_timer && !_timer->UpdateTimer(dt)) {
    _timer.reset();
    RequestNow();
  }
}

void KAdMobReward::RequestNow() {
  _isLoaded.Next(false);
  const KAdsProviderBase* provider = _provider.Get();
  if (!provider) return;
  std::weak_ptr<const char> alive = LivenessToken();
  RewardedAd::Load(
      data.GetUnitId(provider->IsTestMode()), KAdMobManager::Request(),
      [this, alive](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
        if (alive.expired()) return;
        if (error) {
          platform::Log::Error("Rewarded ad failed to load with error: " + error->message);
          return;
        }
        if (!ad) {
          platform::Log::Error("Rewarded ad failed to load.");
          return;
        }
        platform::Log::Info("Rewarded ad loaded.");
        // The previous ad is held until this point, when the new one takes its place.
        _rewardedAd = std::move(ad);
        _closedSub = _rewardedAd->OnAdFullScreenContentClosed.Subscribe([this] { RequestWithDelay(); });
        _failedSub =
            _rewardedAd->OnAdFullScreenContentFailed.Subscribe([this](const AdError&) { ShowFailed(); });
        _isLoaded.Next(true);
      });
}

bool KAdMobReward::ShowAd(std::function<void()> onDone) {
  if (!_isLoaded.Value() || !_rewardedAd || !_rewardedAd->CanShowAd()) return false;
  _isLoaded.Next(false);  // on screen it is no longer available
  // onDone travels with the reward handler, so an ad closed before its reward leaves it uncalled.
  _rewardedAd->Show([onDone = std::move(onDone)](const platform::ads::Reward&) {
    if (onDone) onDone();
  });
  return true;
}

void KAdMobReward::ShowFailed() {
  // An ad that can still be shown is offered again; otherwise a new load is due.
  if (_rewardedAd && _rewardedAd->CanShowAd()) {
    _isLoaded.Next(true);
  } else {
    RequestWithDelay();
  }
}

}  // namespace Kibero::Ads
