#include "platform/ads/AdNetworkView.h"

#include "platform/ads/AdNetwork.h"

namespace platform::ads {

void AdNetworkView::Refresh() {}

void AdNetworkView::Update(float dt) {
  AdNetwork::Get().Step(dt);
  Refresh();
}

}  // namespace platform::ads
