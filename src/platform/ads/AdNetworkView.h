#pragma once
// The ad network's presence in the world: steps the network each frame and draws the shown
// test ad (full screen, labelled, with a close button after the countdown) and visible banners.
#include "platform/scene/Component.h"

namespace platform::ads {

class AdNetworkView : public Component {
 public:
  // Rebuilds what is drawn after the shown ad or a banner changed.
  void Refresh();

 protected:
  void Update(float dt) override;
};

}  // namespace platform::ads
