/*
 * Takes the ad network through settings, consent update, consent form and start, and then starts
 * the ads. The consent and start steps are chained through callbacks, so InitAdsProvider may
 * return before InitAds runs. Callbacks that use the component check a liveness token first.
 */
#include "ads/KAdMobManager.h"

#include <memory>

#include "ads/KAdSystem.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/ConsentInformation.h"

namespace Kibero::Ads {

using platform::ads::AdError;
using platform::ads::AdNetwork;
using platform::ads::ConsentInformation;

platform::ads::AdRequest KAdMobManager::Request() {
  platform::ads::AdRequest request;
  request.nonPersonalizedAds = true;
  return request;
}

platform::ads::RequestConfiguration KAdMobManager::ChildDirectedConfiguration() {
  platform::ads::RequestConfiguration configuration;
  configuration.tagForChildDirectedTreatment = true;
  configuration.tagForUnderAgeOfConsent = true;
  configuration.maxAdContentRating = "G";
  return configuration;
}

platform::ads::ConsentRequestParameters KAdMobManager::ConsentParameters() {
  platform::ads::ConsentRequestParameters params;
  params.tagForUnderAgeOfConsent = true;
  return params;
}

void KAdMobManager::InitAdsProvider(KAdSystem& adSystem) {
  // Runs first: it fills _adSystem and _ads, which InitAds reads later.
  KAdsProviderBase::InitAdsProvider(adSystem);
  // When ads are off at this point, neither consent nor the network is asked for anything.
  if (adSystem.IsDisabled().Value() || isDisabled) return;

  AdNetwork& network = AdNetwork::Get();
  network.SetRequestConfiguration(ChildDirectedConfiguration());
  network.SetIosAppPauseOnBackground(true);
  // consent first; the network starts once the form is settled (or could not be asked for)
  std::weak_ptr<const char> alive = LivenessToken();
  ConsentInformation::Update(ConsentParameters(), [this, alive](std::optional<AdError> error) {
    if (alive.expired()) return;
    if (error) {
      Initialize();
      return;
    }
    // The form's own error is ignored; the network starts either way.
    ConsentInformation::LoadAndShowConsentFormIfRequired([this, alive](std::optional<AdError>) {
      if (!alive.expired()) Initialize();
    });
  });
}

void KAdMobManager::Initialize() {
  std::weak_ptr<const char> alive = LivenessToken();
  AdNetwork::Get().Initialize([this, alive](const platform::ads::InitializationStatus&) {
    // Defers the start of the ads to the network's update step; the token is checked there, as the
    // component may go in between.
    AdNetwork::Get().ExecuteInUpdate([this, alive] {
      if (!alive.expired()) InitAds();
    });
  });
}

void KAdMobManager::InitAds() {
  KAdSystem* system = _adSystem.Get();
  if (!system) return;
  system->NotifyAdManagerInitialized(Id());
  for (IAd* ad : _ads) {
    // Listening comes before InitAd, so the first change an ad reports reaches the system.
    Listen(ad->IsLoaded(), [this, ad](const bool& loaded) {
      if (KAdSystem* s = _adSystem.Get()) loaded ? s->NotifyAdLoaded(*ad) : s->NotifyAdUnloaded(*ad);
    });
    ad->InitAd(*this);
  }
}

}  // namespace Kibero::Ads
