#pragma once
// The network's consent service: update the user's consent information, load and show the
// consent form when it is required, and tell whether ads may be requested.
#include <functional>
#include <optional>

#include "platform/ads/AdTypes.h"

namespace platform::ads {

class ConsentInformation {
 public:
  using Callback = std::function<void(std::optional<AdError>)>;

  static void Update(const ConsentRequestParameters& params, Callback onDone);
  // The parameters of the last update (the form words itself for them).
  static const ConsentRequestParameters& LastParameters();
  static void LoadAndShowConsentFormIfRequired(Callback onDismissed);
  static ConsentStatus Status();
  static bool CanRequestAds();
  static void Reset();
};

}  // namespace platform::ads
