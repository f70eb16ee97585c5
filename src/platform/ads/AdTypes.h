#pragma once
// Values of the simulated ad network's API.
#include <string>

namespace platform::ads {

struct AdError {
  int code = 0;
  std::string message;
};

// One load request. nonPersonalizedAds asks for ads that use nothing about the user.
struct AdRequest {
  bool nonPersonalizedAds = false;
};

// Network-wide treatment of every later request (a game for children sets all of it).
struct RequestConfiguration {
  bool tagForChildDirectedTreatment = false;
  bool tagForUnderAgeOfConsent = false;
  std::string maxAdContentRating;  // "G" for general audiences; empty: the network's default
};

enum class AdKind { Interstitial, Rewarded, Banner };

// What the network was asked for, kept for inspection.
struct AdRequestRecord {
  AdKind kind = AdKind::Interstitial;
  std::string unitId;
  AdRequest request;
  RequestConfiguration configuration;
};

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
