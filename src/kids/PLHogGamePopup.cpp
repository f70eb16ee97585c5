/*
 * Shows an enlarged picture and name for the bar object that was tapped. A tap fills in the
 * content and calls Show, which pulses the box; a close trigger calls Hide, which starts a fade.
 * Both animations advance in UpdateControllerObj, and the end of the fade switches the object off.
 * Game over closes the popup at once.
 */
#include "kids/PLHogGamePopup.h"

#include <algorithm>
#include <cctype>

#include "audio/KSfxManager.h"
#include "content/Consts.h"
#include "hog/HogGameController.h"
#include "kids/PLHogGameBarItem.h"
#include "platform/scene/GameObject.h"
#include "util/StringExt.h"

namespace Velgra::Peeklet::Hog {

using Velgra::Hog::Consts;

// Keys must be in lower case, since DisplayName looks them up with lower-cased text.
PLHogGamePopup::PLHogGamePopup()
    : _hackedWords{{"african shield", "SHIELD"},
                   {"space words", "SIGN"},
                   {"rackettabletennis", "TABLE TENNIS RACKET"},
                   {"ice packs", "ICE PACK"},
                   {"hot air ballon", "HOT AIR BALLOON"},
                   {"strawberr", "STRAWBERRY"},
                   {"suitcase png", "SUITCASE"}} {}

void PLHogGamePopup::InitControllerObj(Velgra::Hog::HogGameController& gc) {
  _sfxManager = gc.SfxManager();
  Listen(gc.OnTapHudObject, [this](const Velgra::Hog::GameObjectModel& model) { OnTapHudObject(model); });
  Listen(gc.OnGameOver, [this](bool, int) {
    // Both animations are dropped before closing, so no later update goes on changing a popup that
    // is already off.
    _showLerp.reset();
    _hideLerp.reset();
    Deactivate();
  });
  for (platform::GameObject* trigger : closeTriggers)
    _taps.push_back(std::make_unique<Kibero::UI::CTapHandler>(trigger, [this] { Hide(); }));
  Deactivate();
}

void PLHogGamePopup::Deactivate() {
  if (canvasGroup) canvasGroup->SetAlpha(0);
  gameObject()->SetActive(false);
}

// The whole text must match a table key, ignoring case: "Ice Packs" becomes "ice packs" and gives
// "ICE PACK". Other texts go through RemoveNonLetters and are put in capitals.
std::string PLHogGamePopup::DisplayName(const std::string& text) const {
  std::string lower = text;
  // The unsigned char parameter matters: tolower and toupper are undefined for negative char
  // values, which bytes outside ASCII can give.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  auto hacked = _hackedWords.find(lower);
  if (hacked != _hackedWords.end()) return hacked->second;
  std::string trimmed = Kibero::StringExt::RemoveNonLetters(text);
  std::transform(trimmed.begin(), trimmed.end(), trimmed.begin(),
                 [](unsigned char c) { return std::toupper(c); });
  return trimmed;
}

void PLHogGamePopup::OnTapHudObject(const Velgra::Hog::GameObjectModel& model) {
  if (_sfxManager) _sfxManager->PlaySound(Consts::SfxTap);
  if (txtTitle) txtTitle->SetText(DisplayName(model.Text));
  if (imgObj) {
    imgObj->SetSprite(model.Sprite);
    platform::Vec2 native = model.Sprite ? model.Sprite->PixelSize() : platform::Vec2{};
    if (platform::RectTransform* rt = imgObj->Rect())
      rt->SetSizeWithCurrentAnchors(PLHogGameBarItem::FitSize(native, MaxSide));
  }
  Show();
}

void PLHogGamePopup::Show() {
  // A fade still running would end in Deactivate and close the popup that was just opened.
  _hideLerp.reset();
  gameObject()->SetActive(true);
  if (canvasGroup) canvasGroup->SetAlpha(1);
  _showLerp = Kibero::Anim::AnimUtils::Pulse(1.0f);
  platform::RectTransform* rt = box;
  _showSub = _showLerp->OnLerp.Subscribe([rt](platform::Vec2 s) {
    if (rt) rt->SetLocalScale({s.x, s.y, 1});
  });
}

void PLHogGamePopup::Hide() {
  // Ignores a close request during a transition, so repeated taps don't restart the fade or its
  // sound.
  if (IsTransitioning()) return;
  if (_sfxManager) _sfxManager->PlaySound(Consts::SfxTap);
  // Only the fade starts here, from 1 to 0 over 0.3; the object stays active until
  // UpdateControllerObj sees the end of it.
  _hideLerp = std::make_unique<Kibero::Anim::InterpolationFloat>(1.0f, 0.0f, 0.3f);
  platform::CanvasGroup* group = canvasGroup;
  _hideSub = _hideLerp->OnLerp.Subscribe([group](float a) {
    if (group) group->SetAlpha(a);
  });
}

void PLHogGamePopup::UpdateControllerObj(float dt) {
  if (_showLerp) {
    _showLerp->Update(dt);
    if (_showLerp->IsDone()) _showLerp.reset();
  }
  if (_hideLerp) {
    _hideLerp->Run(dt);
    if (!_hideLerp->IsRunning()) {
      _hideLerp.reset();
      Deactivate();
    }
  }
}

}  // namespace Velgra::Peeklet::Hog
