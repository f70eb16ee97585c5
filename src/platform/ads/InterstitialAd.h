#pragma once
// A full-screen ad of the simulated network. Load it, show it once, get told when it closes.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/base/Event.h"

namespace platform::ads {

class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
  // After the network's load delay: the ad, or no ad and an error.
  static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback);

  const std::string& UnitId() const { return m_unitId; }
  bool CanShowAd() const { return !m_shown && !m_destroyed; }
  void Show();
  void Destroy();

  Event<> OnAdFullScreenContentOpened;
  Event<> OnAdFullScreenContentClosed;
  Event<const AdError&> OnAdFullScreenContentFailed;

 private:
  explicit InterstitialAd(std::string unitId) : m_unitId(std::move(unitId)) {}
  std::string m_unitId;
  bool m_shown = false;
  bool m_destroyed = false;
};

}  // namespace platform::ads
