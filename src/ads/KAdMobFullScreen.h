#pragma once
// What the interstitial and the rewarded ad share: a full-screen ad that loads after its delay, is
// reloaded after it was closed (and the delay passed again), and gives up for the run when a load
// fails. A kind says how it loads and how it shows.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ads/IAd.h"
#include "ads/KAdmobUnitModel.h"
#include "core/Timer.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Kibero::Ads {

class KAdMobFullScreen : public platform::Component, public IAd {
 public:
  // Scene data.
  KAdmobUnitModel data;
  float delayLoad = 0;
  int priority = 0;

  int Priority() const override { return priority; }
  Generic::KObservable<bool>& IsLoaded() override { return _isLoaded; }
  bool ShowAd(std::function<void()> onDone) override;
  void InitAd(KAdsProviderBase& provider) override;
  void OnDisabled() override {}

  bool IsWaitingToLoad() const { return _timer.has_value(); }

 protected:
  using Loaded = std::function<void(std::shared_ptr<platform::ads::FullScreenAd>,
                                    std::optional<platform::ads::AdError>)>;

  // kind: how the log names it ("Interstitial", "Rewarded").
  explicit KAdMobFullScreen(const char* kind) : m_kind(kind) {}
  void Update(float dt) override;

  virtual void Load(const std::string& unitId, Loaded done) = 0;
  // Puts the loaded ad on screen. onDone runs when the kind means it; a kind that runs it when the
  // ad closes or fails to show hands it to RunOnClose.
  virtual void Present(platform::ads::FullScreenAd& ad, std::function<void()> onDone) = 0;
  void RunOnClose(std::function<void()> onDone) { _onDone = std::move(onDone); }

 private:
  void RequestWithDelay();
  void RequestNow();
  void Closed();
  void ShowFailed();

  const char* m_kind;
  Generic::KObservable<bool> _isLoaded{false};
  platform::Ref<KAdsProviderBase> _provider;
  std::shared_ptr<platform::ads::FullScreenAd> _ad;
  std::function<void()> _onDone;
  std::optional<Chrono::Timer> _timer;
  platform::Subscription _closedSub, _failedSub;
};

}  // namespace Kibero::Ads
