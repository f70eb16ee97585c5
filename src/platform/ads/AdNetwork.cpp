/*
 * Holds the single network object and delivers its callbacks through one list of timed actions.
 * After queues an action and Step counts it down and runs it; Display and CloseShownAd send the
 * ad's callbacks the same way, so they arrive in a later step and not inside the call. Queuing
 * also creates a runner object when there is a world, and its view calls Step each frame.
 */
#include "platform/ads/AdNetwork.h"

#include <algorithm>

#include "platform/ads/AdNetworkView.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/ConsentInformation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace platform::ads {
namespace {
// Frame time sums carry rounding: an action this close to due is due.
constexpr float kDueSlack = 1e-4f;

std::unique_ptr<AdNetwork>& Instance() {
  static std::unique_ptr<AdNetwork> instance;
  return instance;
}
}  // namespace

// The reference holds only until Reset, which replaces the object, so fetch it anew instead of
// keeping it.
AdNetwork& AdNetwork::Get() {
  if (!Instance()) Instance().reset(new AdNetwork());
  return *Instance();
}

void AdNetwork::Reset() {
  if (Instance() && Instance()->m_runner) {
    GameObject* runner = Instance()->m_runner.Get();
    runner->world().DestroyImmediate(runner);
  }
  // Copied before the old network is deleted: views register only in their constructor, so a fresh
  // list would lose them.
  std::vector<BannerView*> banners = Instance() ? Instance()->m_banners : std::vector<BannerView*>{};
  Instance().reset(new AdNetwork());
  Instance()->m_banners = banners;  // live views stay registered
  ConsentInformation::Reset();
}

void AdNetwork::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  After(m_settings.initDelay, [this, onComplete = std::move(onComplete)] {
    m_initialized = true;
    if (onComplete) onComplete(InitializationStatus{});
  });
}

void AdNetwork::ExecuteInUpdate(std::function<void()> action) { After(0, std::move(action)); }

void AdNetwork::After(float seconds, std::function<void()> action) {
  // Callers pass optional callbacks straight in; empty ones end here.
  if (!action) return;
  EnsureRunner();
  m_pending.push_back({seconds, ++m_order, std::move(action)});
}

void AdNetwork::Step(float dt) {
  // The shown ad is advanced before the pending list, so a reward queued here has no time left and
  // is delivered in this same step.
  if (m_shown) {
    m_shown->elapsed += dt;
    if (m_shown->kind == FullScreenKind::Rewarded && !m_shown->rewarded &&
        m_shown->elapsed + kDueSlack >= m_shown->rewardedLength) {
      m_shown->rewarded = true;
      if (m_onReward) After(0, std::exchange(m_onReward, nullptr));
    }
  }
  const std::size_t count = m_pending.size();
  std::vector<Pending> due;
  for (std::size_t i = 0; i < count; ++i) m_pending[i].remaining -= dt;
  // Waiting actions keep their order at the front and the due ones gather behind them, ready to be
  // moved out.
  auto split =
      std::stable_partition(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(count),
                            [](const Pending& p) { return p.remaining > kDueSlack; });
  std::move(split, m_pending.begin() + static_cast<std::ptrdiff_t>(count), std::back_inserter(due));
  m_pending.erase(split, m_pending.begin() + static_cast<std::ptrdiff_t>(count));
  // The most overdue runs first: with a dt of 0.1, actions that had 0.02 and 0.05 left end at
  // -0.08 and -0.05, in that order. Equal times fall back to queuing order.
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.remaining != b.remaining ? a.remaining < b.remaining : a.order < b.order;
  });
  for (Pending& p : due) p.action();  // may add new pending actions or reset the network
}

bool AdNetwork::LoadFails(const std::string& unitId) const {
  return m_settings.failLoads || m_settings.failingUnits.count(unitId) > 0;
}

void AdNetwork::Display(ShownAd ad, std::function<void()> onOpened, std::function<void()> onReward,
                        std::function<void()> onClosed) {
  m_shown = std::move(ad);
  m_onReward = std::move(onReward);
  m_onClosed = std::move(onClosed);
  // With a callback given, this creates the runner that RefreshView needs, hence the order.
  After(0, std::move(onOpened));
  RefreshView();
}

bool AdNetwork::CloseShownAd() {
  if (!m_shown || !m_shown->CanClose()) return false;
  m_shown.reset();
  // Drops a reward not yet earned: with a 3 s close delay and a 5 s reward, closing at 4 s pays
  // nothing. An earned one has already left this member for the pending list.
  m_onReward = nullptr;
  After(0, std::exchange(m_onClosed, nullptr));
  RefreshView();
  return true;
}

void AdNetwork::SetConsentFormShowing(bool showing) {
  m_consentForm = showing;
  RefreshView();
}

std::vector<const BannerView*> AdNetwork::VisibleBanners() const {
  std::vector<const BannerView*> out;
  for (BannerView* b : m_banners)
    if (b->IsVisible() && b->IsLoaded()) out.push_back(b);
  return out;
}

void AdNetwork::AddBanner(BannerView* banner) { m_banners.push_back(banner); }

void AdNetwork::RemoveBanner(BannerView* banner) {
  std::erase(m_banners, banner);
  RefreshView();
}

void AdNetwork::EnsureRunner() {
  if (m_runner) return;
  World* world = World::Current();
  // Nothing is created without a world; the next After tries again.
  if (!world) return;
  GameObject* obj = world->CreateObject("AdNetwork");
  world->DontDestroyOnLoad(obj);
  obj->AddComponent<AdNetworkView>();
  m_runner = obj;
}

void AdNetwork::RefreshView() {
  if (!m_runner) return;
  if (auto* view = m_runner->GetComponent<AdNetworkView>()) view->Refresh();
}

}  // namespace platform::ads
