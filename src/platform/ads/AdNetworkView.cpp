/*
 * Draws the network's state on its own canvas and drives the network's clock. Each Update steps
 * the network first and then calls Refresh, which copies the current state into objects and texts;
 * the network also calls Refresh directly when an ad opens or closes, the consent form changes or
 * a banner is removed. The object tree is built once, by the first Refresh, with the ad, form and
 * banners inactive. No ad state is kept here, so the network remains the one source of what is
 * shown.
 */
#include "platform/ads/AdNetworkView.h"

#include <cmath>
#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/ConsentInformation.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/input/PointerEventReceiver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace platform::ads {
namespace {

constexpr int kSortOrder = 30000;  // above every game canvas
constexpr Color kAdBackground = Color::Rgb255(28, 32, 48);
constexpr Color kAccent = Color::Rgb255(255, 196, 0);

// Creates a child and places its rectangle. With equal anchors, size is the actual size; with
// anchors at opposite corners it is added to the parent's, so {0, 0} fills the parent.
GameObject* Node(GameObject* parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 pos,
                 Vec2 size) {
  GameObject* go = parent->world().CreateObject(name, parent);
  RectTransform* rt = AddRectTransform(go);
  rt->SetAnchors(anchorMin, anchorMax);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return go;
}

Text* Label(GameObject* parent, const char* name, Vec2 pos, Vec2 size, int fontSize, std::string text,
            Color color) {
  GameObject* go = Node(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  Text* t = go->AddComponent<Text>();
  t->SetText(std::move(text));
  t->SetFontSize(fontSize);
  t->SetColor(color);
  t->SetAlignment(TextAnchor::MiddleCenter);
  // Text must not catch taps, or the "X" would take those meant for the close button under it.
  t->SetRaycastTarget(false);
  return t;
}

Image* Solid(GameObject* go, Color color) {
  auto* img = go->AddComponent<Image>();
  img->SetSprite(Sprite::White());
  img->SetColor(color);
  return img;
}

GameObject* Banner(GameObject* parent, const char* name, bool top) {
  // One value serves as anchor and pivot, so the strip lies flush with its edge: 1 puts its top
  // side on the top of the screen, 0 its bottom side on the bottom.
  float y = top ? 1.0f : 0.0f;
  GameObject* go = Node(parent, name, {0.5f, y}, {0.5f, y}, {0.5f, y}, {0, 0}, {640, 100});
  Solid(go, kAdBackground);
  Label(go, "Label", {0, 0}, {640, 100}, 36, "Test banner", kAccent);
  go->SetActive(false);
  return go;
}

}  // namespace

void AdNetworkView::Build() {
  m_built = true;
  GameObject* root = gameObject();
  Canvas* canvas = root->AddComponent<Canvas>();
  canvas->SetSortOrder(kSortOrder);
  auto* scaler = root->AddComponent<CanvasScaler>();
  // The positions and sizes below are in units of this resolution.
  scaler->SetReferenceResolution({1920, 1080});
  scaler->SetMatchMode(CanvasScaler::ScreenMatchMode::Expand);

  // banners first: a full-screen ad covers them
  m_bannerTop = Banner(root, "BannerTop", true);
  m_bannerBottom = Banner(root, "BannerBottom", false);

  GameObject* ad = Node(root, "TestAd", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Solid(ad, kAdBackground);  // full screen: blocks taps to the game
  m_ad = ad;
  m_label = Label(ad, "Label", {0, 120}, {1400, 160}, 96, "Test ad", kAccent);
  m_countdown = Label(ad, "Countdown", {0, -60}, {1400, 100}, 48, "", Color::White());
  GameObject* close = Node(ad, "BtnClose", {1, 1}, {1, 1}, {1, 1}, {-40, -40}, {120, 120});
  Solid(close, Color::White());
  Label(close, "X", {0, 0}, {120, 120}, 72, "X", kAdBackground);
  auto* closeReceiver = PointerEventReceiver::On(close);
  // The tap only asks: the network refuses while the countdown runs, and otherwise refreshes this
  // view, which hides the ad. Get() is called at tap time, so the tap reaches the current network.
  closeReceiver->Listen(closeReceiver->PointerClick,
                        [](const PointerEventData&) { AdNetwork::Get().CloseShownAd(); });
  m_close = close;
  ad->SetActive(false);

  // Created after the ad, so the form is drawn over it too.
  GameObject* consent =
      Node(root, "ConsentForm", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1200, 600});
  Solid(consent, Color::White());
  Label(consent, "Label", {0, 150}, {1100, 120}, 64, "Test consent form", kAdBackground);
  m_consentPurpose = Label(consent, "Purpose", {0, 0}, {1100, 140}, 40, "", kAdBackground);
  Label(consent, "Note", {0, -180}, {1100, 100}, 36, "The simulated user answers in a moment", kAdBackground);
  consent->SetActive(false);
  m_consent = consent;
}

void AdNetworkView::Refresh() {
  if (!m_built) Build();
  const AdNetwork& net = AdNetwork::Get();
  const ShownAd* shown = net.Showing();
  if (m_ad) m_ad->SetActive(shown != nullptr);
  if (shown) {
    bool rewarded = shown->kind == FullScreenKind::Rewarded;
    if (m_label) m_label->SetText(rewarded ? "Test ad - rewarded" : "Test ad - interstitial");
    // Reward and close countdowns run separately and share this line. With a 5 s reward and a 3 s
    // close delay, 1.2 s in it reads "Reward in 4  Close in 2", at 3.5 s "Reward in 2", and from 5
    // s "Reward earned". An interstitial that can be closed leaves it empty.
    std::string line;
    if (rewarded && !shown->rewarded)
      line =
          "Reward in " + std::to_string(static_cast<int>(std::ceil(shown->rewardedLength - shown->elapsed)));
    else if (rewarded)
      line = "Reward earned";
    if (!shown->CanClose())
      line += (line.empty() ? "" : "  ") + std::string("Close in ") +
              std::to_string(static_cast<int>(std::ceil(shown->CloseCountdown())));
    if (m_countdown) m_countdown->SetText(line);
    // The same CanClose test decides in CloseShownAd, so the button appears just when a tap would
    // be accepted.
    if (m_close) m_close->SetActive(shown->CanClose());
  }
  if (m_consent) m_consent->SetActive(net.ConsentFormShowing());
  if (m_consentPurpose && net.ConsentFormShowing())
    m_consentPurpose->SetText(
        ConsentInformation::LastParameters().tagForUnderAgeOfConsent
            ? "This app is for young children: its ads are child-directed and never personalised"
            : "This app asks whether it may show personalised ads");
  // There is one strip per edge, so several visible banners at the same edge share it.
  bool top = false, bottom = false;
  for (const BannerView* b : net.VisibleBanners()) (b->Position() == AdPosition::Top ? top : bottom) = true;
  if (m_bannerTop) m_bannerTop->SetActive(top);
  if (m_bannerBottom) m_bannerBottom->SetActive(bottom);
}

void AdNetworkView::Update(float dt) {
  AdNetwork::Get().Step(dt);
  // An action run by Step may reset the network, which destroys the runner object carrying this
  // view; drawing is skipped then.
  if (!IsDestroyed()) Refresh();
}

}  // namespace platform::ads
