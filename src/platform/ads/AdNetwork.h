#pragma once
// A simulated ad network with the surface of a mobile ads SDK: initialisation, a consent
// service, interstitial, rewarded and banner ads. Loads take a configurable delay and may be
// set to fail. A shown full-screen ad is a labelled test ad drawn by the runtime, closable after
// a countdown; a rewarded ad grants its reward only when watched to the end.
//
// Every callback arrives on the frame loop: the network steps with the live world (a persistent
// "AdNetwork" object updates it) or, with no world, when Step(dt) is called.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
}

namespace platform::ads {

struct AdNetworkSettings {
  float initDelay = 0.1f;
  float loadDelay = 0.5f;
  bool failLoads = false;
  std::set<std::string> failingUnits;  // unit ids whose loads fail
  std::string failMessage = "No fill.";
  float closeDelay = 3.0f;      // a shown ad can be closed after this much frame time
  float rewardedLength = 5.0f;  // watching a rewarded ad this long earns the reward
  // Consent service
  bool consentRequired = false;
  bool consentUpdateFails = false;
  bool consentFormFails = false;
  float consentFormDelay = 0.5f;  // the simulated user answers the form after this long
};

enum class FullScreenKind { Interstitial, Rewarded };

// The full-screen ad on screen.
struct ShownAd {
  FullScreenKind kind = FullScreenKind::Interstitial;
  std::string unitId;
  float elapsed = 0;
  float closeDelay = 0;
  float rewardedLength = 0;
  bool rewarded = false;
  float CloseCountdown() const { return CanClose() ? 0.0f : closeDelay - elapsed; }
  bool CanClose() const { return elapsed + 1e-4f >= closeDelay; }
};

class BannerView;

class AdNetwork {
 public:
  static AdNetwork& Get();
  // Forgets everything (settings, pending callbacks, the shown ad); tests call it first.
  static void Reset();

  AdNetworkSettings& Settings() { return m_settings; }

  void Initialize(std::function<void(const InitializationStatus&)> onComplete);
  // Applies to every request made after it.
  void SetRequestConfiguration(const RequestConfiguration& configuration) { m_configuration = configuration; }
  const RequestConfiguration& GetRequestConfiguration() const { return m_configuration; }
  // Every load request so far, in order.
  const std::vector<AdRequestRecord>& Requests() const { return m_requests; }
  bool Initialized() const { return m_initialized; }
  void SetIosAppPauseOnBackground(bool pause) { m_iosAppPause = pause; }
  bool IosAppPauseOnBackground() const { return m_iosAppPause; }
  // Runs an action in the next frame update.
  void ExecuteInUpdate(std::function<void()> action);

  // Advances timers and delivers due callbacks. Called once per frame.
  void Step(float dt);

  const ShownAd* Showing() const { return m_shown ? &*m_shown : nullptr; }
  // The user's close tap; refused (false) while the countdown runs or when nothing is shown.
  bool CloseShownAd();
  // Whether the consent form is on screen (the simulated user answers after consentFormDelay).
  bool ConsentFormShowing() const { return m_consentForm; }
  void SetConsentFormShowing(bool showing);
  // Visible banners, in creation order.
  std::vector<const BannerView*> VisibleBanners() const;

  // Internal to the ad classes.
  void After(float seconds, std::function<void()> action);
  bool LoadFails(const std::string& unitId) const;
  void RecordRequest(AdKind kind, const std::string& unitId, const AdRequest& request) {
    m_requests.push_back({kind, unitId, request, m_configuration});
  }
  void Display(ShownAd ad, std::function<void()> onOpened, std::function<void()> onReward,
               std::function<void()> onClosed);
  void AddBanner(BannerView* banner);
  void RemoveBanner(BannerView* banner);
  int PendingActions() const { return static_cast<int>(m_pending.size()); }

 private:
  AdNetwork() = default;
  void EnsureRunner();
  void RefreshView();

  struct Pending {
    float remaining;
    std::uint64_t order;
    std::function<void()> action;
  };
  AdNetworkSettings m_settings;
  RequestConfiguration m_configuration;
  std::vector<AdRequestRecord> m_requests;
  bool m_initialized = false;
  bool m_iosAppPause = false;
  bool m_consentForm = false;
  std::vector<Pending> m_pending;
  std::uint64_t m_order = 0;
  std::optional<ShownAd> m_shown;
  std::function<void()> m_onReward, m_onClosed;
  std::vector<BannerView*> m_banners;
  Ref<GameObject> m_runner;
};

}  // namespace platform::ads
