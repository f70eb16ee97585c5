/*
 * Waits for the controller's OnGameOver, then sets which objects show, animates the title and
 * plays the result's effects. The ways on hide the promo sidebar first and then act through the
 * controller or the selection kept in the HogSystem. Where a way marks the level done, it does so
 * before it restarts, changes the selection or leaves.
 */
#include "kids/PLHogGameEnd.h"

#include "audio/KSfxManager.h"
#include "content/HogSystem.h"
#include "core/KEngine.h"
#include "effects/KParticlePool.h"
#include "hog/HogGameController.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "promo/VGPromoSidebar.h"
#include "promo/VGPromoSystem.h"

namespace Velgra::Peeklet::Hog {

void PLHogGameEnd::InitControllerObj(Velgra::Hog::HogGameController& gc) {
  _gc = &gc;
  _sfx = gc.SfxManager();
  if (gc.SceneStarter) _particlePool = gc.SceneStarter->GetController<Kibero::TwoDee::KParticlePool>(false);
  if (Kibero::Core::KEngine* engine = gc.Engine())
    if (auto* promo = engine->GetSystem<Velgra::Promo::VGPromoSystem>(false))
      _promoSidebar = promo->GetController<Velgra::Promo::VGPromoSidebar>();
  // Hidden and fully transparent until the result is known, so the fade in OnGameOver starts from
  // nothing.
  if (imgTitle) {
    imgTitle->SetAlpha(0);
    imgTitle->gameObject()->SetActive(false);
  }
  Listen(gc.OnGameOver, [this](bool win, int) { OnGameOver(win); });
}

void PLHogGameEnd::OnGameOver(bool win) {
  _isWon = win;
  for (platform::GameObject* go : winOnly) go->SetActive(win);
  if (!win && loseLead) {
    loseLead->gameObject()->SetAsFirstSibling();
    loseLead->SetSizeDelta(loseLeadSize);
  }
  // The way into the bonus game, when there is one and this is not it.
  const bool offerBonus =
      !InBonusGame() && _gc && _gc->HogSystem() && !_gc->HogSystem()->GetHogs(BonusId).empty();
  for (platform::GameObject* go : bonusWay) go->SetActive(offerBonus);
  if (imgTitle) {
    imgTitle->SetSprite(win ? sprWin : sprLose);
    imgTitle->gameObject()->SetActive(true);
    platform::RectTransform* rt = imgTitle->Rect();
    platform::SpritePtr sprite = imgTitle->GetSprite();
    if (sprite) rt->SetSizeWithCurrentAnchors(sprite->PixelSize() * 0.8f);
    _titlePos = rt->AnchoredPosition();
    platform::Image* title = imgTitle;
    platform::Vec2 p = _titlePos;
    // The title rises 50 units into its resting place in 0.3 s while it fades in: at t = 0.5 it is
    // 25 below with alpha 0.5. The pulse starts only when this is done.
    _tweener.Lerp(
        0, 1, Kibero::Anim::Timing(0.3f),
        [title, rt, p](float t) {
          rt->SetAnchoredPosition({p.x, p.y - 50 + 50 * t});
          title->SetAlpha(t);
        },
        [this, rt] {
          VGTweens::PulseData pulse;
          pulse.Cur = [rt](platform::Vec2 s) { rt->SetLocalScale({s.x, s.y, 1}); };
          _tweener.Pulse(pulse);
        });
  }
  if (win && _particlePool) _particlePool->Activate(particleEnd, transform().Position());
  if (_sfx) _sfx->PlaySound(win ? sfxWin : sfxLose);
}

bool PLHogGameEnd::InBonusGame() const {
  auto hog = _gc && _gc->HogSystem() ? _gc->HogSystem()->SelectedHog() : nullptr;
  return hog && hog->id == BonusId;
}

void PLHogGameEnd::HideSidebar() {
  if (auto* sidebar = _promoSidebar.Get()) sidebar->Hide();
}

void PLHogGameEnd::MarkDone() {
  if (_gc && _gc->HogSystem()) _gc->HogSystem()->SetDoneCurrentLevel();
}

void PLHogGameEnd::Restart() {
  HideSidebar();
  if (!_gc) return;
  MarkDone();
  _gc->Restart();
}

void PLHogGameEnd::ToNextLevel() {
  HideSidebar();
  if (_gc) _gc->TryNextLevel();
}

void PLHogGameEnd::ToGameModeMenu() {
  HideSidebar();
  if (!_gc || !_gc->HogSystem()) return;
  // From the bonus game this acts as ToNextLevel does: TryNextLevel decides where to go, and the
  // level isn't marked done here.
  if (InBonusGame()) {
    ToNextLevel();
    return;
  }
  MarkDone();
  _gc->BackToMenu();
}

void PLHogGameEnd::ToMainMenu() {
  HideSidebar();
  if (!_gc || !_gc->HogSystem()) return;
  // Must come before the selection is cleared, since it marks the level that is currently
  // selected.
  MarkDone();
  _gc->HogSystem()->SetSelectedGameplay(nullptr);
  _gc->HogSystem()->SetSelectedLevelIndex(0);
  _gc->BackToMenu();
}

void PLHogGameEnd::ToBonus() {
  HideSidebar();
  if (!_gc || !_gc->HogSystem()) return;
  auto* system = _gc->HogSystem();
  auto packs = system->GetHogs(BonusId);
  // The empty check comes first because front() needs an element. If the level can't be selected,
  // the player stays on this screen, with the sidebar already hidden.
  if (packs.empty() || !system->SelectLevel(BonusId, packs.front()->id, BonusId, BonusId, 0)) return;
  _gc->BackToMenu();
}

}  // namespace Velgra::Peeklet::Hog
