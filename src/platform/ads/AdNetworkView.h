#pragma once
// The ad network's presence in the world: steps the network each frame and draws what it shows,
// on a canvas above everything else:
//
//   AdNetwork/TestAd            full-screen test ad (blocks taps), while one is shown
//   AdNetwork/TestAd/Label      "Test ad" and its kind
//   AdNetwork/TestAd/Countdown  seconds until it can be closed (rewarded: until the reward)
//   AdNetwork/TestAd/BtnClose   the close button, once the countdown has run out
//   AdNetwork/ConsentForm       the consent form, while the simulated user reads it
//   AdNetwork/BannerTop, AdNetwork/BannerBottom   visible banners
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace platform::ads {

class AdNetworkView : public Component {
 public:
  // Brings what is drawn in line with the network's state.
  void Refresh();

 protected:
  void Update(float dt) override;

 private:
  void Build();
  bool m_built = false;
  Ref<GameObject> m_ad, m_close, m_consent, m_bannerTop, m_bannerBottom;
  Ref<Text> m_label, m_countdown, m_consentPurpose;
};

}  // namespace platform::ads
