/*
 * Runs one full-screen ad through a cycle of delay, load, show and reload. InitAd arms the timer,
 * Update calls RequestNow when it runs out, and the load callback keeps the ad and raises
 * _isLoaded. ShowAd lowers the flag again; closing starts the next delay, while a failed show
 * either offers the same ad again or reloads.
 */
#include "ads/KAdMobInterstitial.h"

#include "ads/KAdMobManager.h"
#include "platform/base/Log.h"

namespace Kibero::Ads {

using platform::ads::AdError;
using platform::ads::InterstitialAd;

void KAdMobInterstitial::InitAd(KAdsProviderBase& provider) {
  _provider = &provider;
  RequestWithDelay();
}

void KAdMobInterstitial::RequestWithDelay() {
  _isLoaded.Next(false);
  _timer.emplace(delayLoad);
}

void KAdMobInterstitial::Update(float dt) {
  if (_timer && !_timer->UpdateTimer(dt)) {
    _timer.reset();
    RequestNow();
  }
}

void KAdMobInterstitial::RequestNow() {
  if (_interstitial) _interstitial->Destroy();
  _interstitial = nullptr;
  _closedSub.Reset();
  _failedSub.Reset();
  const KAdsProviderBase* provider = _provider.Get();
  if (!provider) return;
  std::weak_ptr<const char> alive = LivenessToken();
  InterstitialAd::Load(
      data.GetUnitId(provider->IsTestMode()), KAdMobManager::Request(),
      [this, alive](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
        // The load may finish after this component is gone, so the token is checked before any
        // member is touched.
        if (alive.expired()) return;
        if (error) {
          platform::Log::Error("Interstitial ad failed to load with error: " + error->message);
          return;
        }
        if (!ad) {
          platform::Log::Error("Interstitial ad failed to load.");
          return;
        }
        _interstitial = std::move(ad);
        _closedSub = _interstitial->OnAdFullScreenContentClosed.Subscribe([this] { Closed(); });
        _failedSub =
            _interstitial->OnAdFullScreenContentFailed.Subscribe([this](const AdError&) { ShowFailed(); });
        _isLoaded.Next(true);
      });
}

bool KAdMobInterstitial::ShowAd(std::function<void()> onDone) {
  if (!_isLoaded.Value() || !_interstitial) return false;
  _onDone = std::move(onDone);
  // on screen it is no longer available: a second request finds the next ad
  _isLoaded.Next(false);
  // Called after the flag is lowered, because a failure reported from within Show may raise it
  // again in ShowFailed.
  _interstitial->Show();
  return true;
}

void KAdMobInterstitial::Closed() {
  // Emptied before the call, so the callback runs at most once per show.
  if (auto done = std::exchange(_onDone, nullptr)) done();
  RequestWithDelay();
}

void KAdMobInterstitial::ShowFailed() {
  if (auto done = std::exchange(_onDone, nullptr)) done();
  if (_interstitial && _interstitial->CanShowAd()) {
    _isLoaded.Next(true);  // still unseen: it can be shown later
  } else {
    RequestWithDelay();
  }
}

}  // namespace Kibero::Ads
