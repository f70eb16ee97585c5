/*
 * Keeps one process-wide consent status and the last request parameters, and answers through
 * callbacks run by the ad network's delayed calls. An update moves the status to required or not
 * required, and a form that is shown without failure moves it from required to obtained. Each
 * delay is read when the call is made, but the settings that decide success are read when the
 * delayed call runs.
 */
#include "platform/ads/ConsentInformation.h"

#include "platform/ads/AdNetwork.h"

namespace platform::ads {
namespace {
ConsentStatus& StatusStorage() {
  static ConsentStatus status = ConsentStatus::Unknown;
  return status;
}
ConsentRequestParameters& ParametersStorage() {
  static ConsentRequestParameters params;
  return params;
}
}  // namespace

void ConsentInformation::Update(const ConsentRequestParameters& params, Callback onDone) {
  // Stored before the delay, so LastParameters already answers for an update still in flight.
  ParametersStorage() = params;
  AdNetwork& net = AdNetwork::Get();
  net.After(net.Settings().initDelay, [onDone = std::move(onDone)] {
    const AdNetworkSettings& s = AdNetwork::Get().Settings();
    std::optional<AdError> error;
    // A failed update leaves the status as it was, and consent already obtained is kept by a
    // successful one.
    if (s.consentUpdateFails)
      error = AdError{2, "Consent information could not be updated."};
    else if (StatusStorage() != ConsentStatus::Obtained)
      StatusStorage() = s.consentRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
    if (onDone) onDone(error);
  });
}

void ConsentInformation::LoadAndShowConsentFormIfRequired(Callback onDismissed) {
  AdNetwork& net = AdNetwork::Get();
  // Decided now and captured: a status that changes during the delay does not alter which path the
  // callback takes.
  bool required = StatusStorage() == ConsentStatus::Required;
  if (required) net.SetConsentFormShowing(true);
  net.After(required ? net.Settings().consentFormDelay : 0.0f,
            [required, onDismissed = std::move(onDismissed)] {
              std::optional<AdError> error;
              if (required) {
                AdNetwork::Get().SetConsentFormShowing(false);
                // On failure the status stays Required, so a later call shows the form again.
                if (AdNetwork::Get().Settings().consentFormFails)
                  error = AdError{4, "The consent form could not be shown."};
                else
                  StatusStorage() = ConsentStatus::Obtained;
              }
              if (onDismissed) onDismissed(error);
            });
}

ConsentStatus ConsentInformation::Status() { return StatusStorage(); }

bool ConsentInformation::CanRequestAds() {
  return StatusStorage() == ConsentStatus::NotRequired || StatusStorage() == ConsentStatus::Obtained;
}

const ConsentRequestParameters& ConsentInformation::LastParameters() { return ParametersStorage(); }

void ConsentInformation::Reset() {
  StatusStorage() = ConsentStatus::Unknown;
  ParametersStorage() = {};
}

}  // namespace platform::ads
