#pragma once
// A banner strip: loaded once after its delay and kept hidden until shown.
#include <functional>
#include <memory>
#include <optional>

#include "ads/IAd.h"
#include "ads/KAdmobUnitModel.h"
#include "core/Timer.h"
#include "platform/ads/BannerView.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Kibero::Ads {

class KAdMobBanner : public platform::Component, public IAd {
 public:
  enum class BannerSize { Banner = 0 };
  struct Model {
    KAdmobUnitModel unit;
    platform::ads::AdPosition position = platform::ads::AdPosition::Bottom;
    BannerSize size = BannerSize::Banner;
  };

  // Scene data.
  Model data;
  float delayLoad = 0;
  int priority = 0;
  float maxAspectRatio = 2;

  int Priority() const override { return priority; }
  Generic::KObservable<bool>& IsLoaded() override { return _isLoaded; }
  AdType Type() const override { return AdType::Banner; }
  // Shows the banner when it is loaded; onDone is not used.
  bool ShowAd(std::function<void()> onDone) override;
  void HideAd();
  void InitAd(KAdsProviderBase& provider) override;
  void OnDisabled() override { HideAd(); }

  const platform::ads::BannerView* View() const { return _banner.get(); }

 protected:
  void Update(float dt) override;

 private:
  void Request();

  Generic::KObservable<bool> _isLoaded{false};
  platform::Ref<KAdsProviderBase> _provider;
  std::unique_ptr<platform::ads::BannerView> _banner;
  std::optional<Chrono::Timer> _timer;
  platform::Subscription _loadedSub;
};

}  // namespace Kibero::Ads
