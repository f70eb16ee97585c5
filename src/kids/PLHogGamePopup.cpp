/*
 * Shows a tapped bar object in a box that pulses open and fades out when closed. A tap fills the
 * title and picture and calls Show; a close trigger calls Hide, which only starts the fade, and
 * UpdateControllerObj runs that fade and deactivates the object at its end. The two lerp pointers
 * are the shared state: a non-null one means a transition is under way.
 */
#include "kids/PLHogGamePopup.h"

#include "audio/KSfxManager.h"
#include "content/Consts.h"
#include "hog/HogGameController.h"
#include "kids/PLHogGameBarItem.h"
#include "platform/scene/GameObject.h"
#include "util/StringExt.h"
#include "util/Texts.h"
#include "util/Unicode.h"

namespace Velgra::Peeklet::Hog {

using Velgra::Hog::Consts;

// Keys must be lower case, because DisplayName lowers the text before it looks here. The show lerp
// is handed to BindUntilDone, as UpdateControllerObj runs the hide lerp only.
PLHogGamePopup::PLHogGamePopup()
    : _hackedWords{{"african shield", "SHIELD"},
                   {"space words", "SIGN"},
                   {"rackettabletennis", "TABLE TENNIS RACKET"},
                   {"ice packs", "ICE PACK"},
                   {"hot air ballon", "HOT AIR BALLOON"},
                   {"strawberr", "STRAWBERRY"},
                   {"suitcase png", "SUITCASE"}} {
  BindUntilDone(_showLerp);
}

void PLHogGamePopup::InitControllerObj(Velgra::Hog::HogGameController& gc) {
  _sfxManager = gc.SfxManager();
  Listen(gc.OnTapHudObject, [this](const Velgra::Hog::GameObjectModel& model) { OnTapHudObject(model); });
  Listen(gc.OnGameOver, [this](bool, int) {
    // Dropping both lerps leaves no half-done transition that would make a later Hide return
    // early.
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

std::string PLHogGamePopup::DisplayName(const std::string& text) const {
  // The raw text is looked up, before any character is removed: "Ice Packs" becomes "ice packs"
  // and shows as "ICE PACK".
  auto hacked = _hackedWords.find(Kibero::Unicode::ToLower(text));
  if (hacked != _hackedWords.end()) return hacked->second;
  return Kibero::Unicode::ToUpper(Kibero::StringExt::RemoveNonLetters(text));
}

std::string PLHogGamePopup::DisplayName(const Velgra::Hog::GameObjectModel& model) const {
  // Another language's word is shown as its table writes it (hyphens kept), in capitals.
  const std::string& lang = Kibero::Texts::Language();
  if (lang != Kibero::Texts::kEnglish && Kibero::Texts::HasWord(lang, model.Name()))
    return Kibero::Unicode::ToUpper(model.Text);
  return DisplayName(model.Text);
}

void PLHogGamePopup::OnTapHudObject(const Velgra::Hog::GameObjectModel& model) {
  if (_sfxManager) _sfxManager->PlaySound(Consts::SfxTap);
  if (txtTitle) txtTitle->SetText(DisplayName(model));
  if (imgObj) {
    imgObj->SetSprite(model.Sprite);
    // An object without a sprite passes a zero size on to FitSize.
    platform::Vec2 native = model.Sprite ? model.Sprite->PixelSize() : platform::Vec2{};
    if (platform::RectTransform* rt = imgObj->Rect())
      rt->SetSizeWithCurrentAnchors(PLHogGameBarItem::FitSize(native, MaxSide));
  }
  Show();
}

void PLHogGamePopup::Show() {
  // A fade still running must go first, or its end in UpdateControllerObj would deactivate the
  // popup just reopened.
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
  // A close tap during the opening pulse is ignored, and a second one during the fade neither
  // restarts it nor sounds again.
  if (IsTransitioning()) return;
  if (_sfxManager) _sfxManager->PlaySound(Consts::SfxTap);
  _hideLerp = std::make_unique<Kibero::Anim::InterpolationFloat>(1.0f, 0.0f, 0.3f);
  platform::CanvasGroup* group = canvasGroup;
  _hideSub = _hideLerp->OnLerp.Subscribe([group](float a) {
    if (group) group->SetAlpha(a);
  });
}

void PLHogGamePopup::UpdateControllerObj(float dt) {
  if (_hideLerp) {
    _hideLerp->Run(dt);
    if (!_hideLerp->IsRunning()) {
      _hideLerp.reset();
      Deactivate();
    }
  }
}

}  // namespace Velgra::Peeklet::Hog
