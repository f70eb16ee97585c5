#pragma once
// A banner strip at the top or bottom of the screen. Hidden views stay loaded.
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/base/Event.h"
#include "platform/scene/Ref.h"

namespace platform::ads {

class BannerView {
 public:
  BannerView(std::string unitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();

  const std::string& UnitId() const { return m_unitId; }
  AdSize Size() const { return m_size; }
  AdPosition Position() const { return m_position; }
  bool IsLoaded() const { return m_loaded; }
  bool IsVisible() const { return m_visible && !m_destroyed; }

  Event<BannerView> OnBannerAdLoaded;
  Event<BannerView, const AdError&> OnBannerAdLoadFailed;

 private:
  std::string m_unitId;
  AdSize m_size;
  AdPosition m_position;
  bool m_loaded = false;
  bool m_visible = true;  // a new view shows once loaded, as mobile SDKs do
  bool m_destroyed = false;
  Liveness m_alive = std::make_shared<const char>('b');
};

}  // namespace platform::ads
