#include "ads/KAdMobBanner.h"
#include "ads/KAdMobInterstitial.h"
#include "ads/KAdMobManager.h"
#include "ads/KAdMobReward.h"
#include "ads/KAdSystem.h"
#include "platform/scene/World.h"
#include "scenes/engine/SystemTemplates.h"

namespace scenes {

using namespace platform;
using namespace Kibero::Ads;

// The ad system with its one provider. Only the network's public test units are set; the real ones
// are filled in for a store build.
GameObject* BuildAdSystem(GameObject* parent) {
  World& world = parent->world();
  GameObject* root = world.CreateObject("Ads", parent);
  auto* ads = root->AddComponent<KAdSystem>();
  // a child plays first: no interstitial in a run's first 3 minutes, then at most one per 4
  ads->interstitialInterval = 240;
  ads->firstInterstitialAfter = 180;
  auto* admob = world.CreateObject("AdMob", root)->AddComponent<KAdMobManager>();
  admob->isTestMode = true;

  auto* interstitial =
      world.CreateObject("Interstitial", admob->gameObject())->AddComponent<KAdMobInterstitial>();
  interstitial->data = {"", "", "ca-app-pub-3940256099942544/4411468910",
                        "ca-app-pub-3940256099942544/1033173712"};
  interstitial->delayLoad = 30;
  auto* reward = world.CreateObject("Rewarded", admob->gameObject())->AddComponent<KAdMobReward>();
  reward->data = {"", "", "ca-app-pub-3940256099942544/1712485313", "ca-app-pub-3940256099942544/5224354917"};
  reward->delayLoad = 5;
  auto* banner = world.CreateObject("Banner", admob->gameObject())->AddComponent<KAdMobBanner>();
  banner->data.unit = {"", "", "ca-app-pub-3940256099942544/2934735716",
                       "ca-app-pub-3940256099942544/6300978111"};
  banner->data.position = platform::ads::AdPosition::Bottom;
  banner->delayLoad = 2;
  return root;
}

}  // namespace scenes
