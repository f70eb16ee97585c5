#pragma once
// Values of the simulated ad network's API.
#include <string>

namespace platform::ads {

struct AdError {
  int code = 0;
  std::string message;
};

struct AdRequest {};

struct Reward {
  std::string type = "coins";
  double amount = 1;
};

enum class AdPosition { Top, Bottom };

struct AdSize {
  int width = 320;
  int height = 50;
  static AdSize Banner() { return {320, 50}; }
};

struct InitializationStatus {
  bool ready = true;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

}  // namespace platform::ads
