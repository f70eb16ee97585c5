#pragma once
// What interstitial and rewarded ads share: a unit id, one showing per ad, and the full-screen
// content events, all raised on the frame loop.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdTypes.h"
#include "platform/base/Event.h"

namespace platform::ads {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;

  const std::string& UnitId() const { return m_unitId; }
  bool CanShowAd() const { return !m_shown && !m_destroyed; }
  // Events of a destroyed ad are not raised.
  void Destroy() { m_destroyed = true; }

  Event<FullScreenAd> OnAdFullScreenContentOpened;
  Event<FullScreenAd> OnAdFullScreenContentClosed;
  Event<FullScreenAd, const AdError&> OnAdFullScreenContentFailed;

 protected:
  explicit FullScreenAd(std::string unitId) : m_unitId(std::move(unitId)) {}
  // After the network's load delay: done with no error, or with the load error.
  static void ScheduleLoad(const std::string& unitId, std::function<void(std::optional<AdError>)> done);
  // Puts the ad on screen; when it cannot be shown, OnAdFullScreenContentFailed follows.
  void ShowAs(FullScreenKind kind, std::function<void()> onReward);

 private:
  std::string m_unitId;
  bool m_shown = false;
  bool m_destroyed = false;
};

}  // namespace platform::ads
