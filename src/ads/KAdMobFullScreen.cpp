/*
 * Keeps one full-screen ad moving through a cycle: wait delayLoad, load, announce it through
 * _isLoaded, show, and on closing wait again. InitAd has to come first, as it stores the provider
 * whose test mode selects the unit id and starts the timer that Update runs down. A failed show
 * either offers the same ad again or returns to the wait.
 */
#include "ads/KAdMobFullScreen.h"

#include "ads/KAdsProviderBase.h"
#include "platform/base/Log.h"

namespace Kibero::Ads {

using platform::ads::AdError;
using platform::ads::FullScreenAd;

void KAdMobFullScreen::InitAd(KAdsProviderBase& provider) {
  _provider = &provider;
  RequestWithDelay();
}

void KAdMobFullScreen::RequestWithDelay() {
  _isLoaded.Next(false);
  _timer.emplace(delayLoad);
}

void KAdMobFullScreen::Update(float dt) {
  // A false result means the wait is over; clearing the timer makes one wait give one request.
  if (_timer && !_timer->UpdateTimer(dt)) {
    _timer.reset();
    RequestNow();
  }
}

void KAdMobFullScreen::RequestNow() {
  if (_ad) _ad->Destroy();
  _ad = nullptr;
  _closedSub.Reset();
  _failedSub.Reset();
  const KAdsProviderBase* provider = _provider.Get();
  if (!provider) return;
  // The callback holds a raw this, so it checks this token before touching any member.
  std::weak_ptr<const char> alive = LivenessToken();
  Load(data.GetUnitId(provider->IsTestMode()),
       [this, alive](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
         if (alive.expired()) return;
         if (error) {
           platform::Log::Error(std::string(m_kind) + " ad failed to load with error: " + error->message);
           return;
         }
         if (!ad) {
           platform::Log::Error(std::string(m_kind) + " ad failed to load.");
           return;
         }
         _ad = std::move(ad);
         _closedSub = _ad->OnAdFullScreenContentClosed.Subscribe([this] { Closed(); });
         _failedSub = _ad->OnAdFullScreenContentFailed.Subscribe([this](const AdError&) { ShowFailed(); });
         _isLoaded.Next(true);
       });
}

bool KAdMobFullScreen::ShowAd(std::function<void()> onDone) {
  // When refused, onDone is dropped uncalled.
  if (!_isLoaded.Value() || !_ad || !_ad->CanShowAd()) return false;
  // on screen it is no longer available: a second request finds the next ad
  _isLoaded.Next(false);
  Present(*_ad, std::move(onDone));
  return true;
}

void KAdMobFullScreen::Closed() {
  // Emptied before the call, so the callback cannot run twice.
  if (auto done = std::exchange(_onDone, nullptr)) done();
  RequestWithDelay();
}

void KAdMobFullScreen::ShowFailed() {
  if (auto done = std::exchange(_onDone, nullptr)) done();
  if (_ad && _ad->CanShowAd()) {
    _isLoaded.Next(true);  // still unseen: it can be shown later
  } else {
    RequestWithDelay();
  }
}

}  // namespace Kibero::Ads
