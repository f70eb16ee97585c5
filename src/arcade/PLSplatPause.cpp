/*
 * Turns taps on the button into pause toggles and lets the picture and overlay follow the
 * controller's IsPaused, whoever changes it.
 */
#include "arcade/PLSplatPause.h"

#include "arcade/KArcShootGameController.h"
#include "platform/scene/GameObject.h"

namespace Velgra::Peeklet {

void PLSplatPause::InitGameObject(Kibero::ArcadeShooting::KArcShootGameController& gc) {
  if (btnPause) {
    _tweener = std::make_unique<Kibero::Tween::Tweener>(
        Kibero::Tween::Tweener::Pulse(btnPause->gameObject(), 1.05f, 0.1f, 1));
    // The handler keeps gc by reference, so the controller must outlive it. Without a button there
    // is no handler, yet the overlay still follows IsPaused.
    m_tap = std::make_unique<Kibero::UI::CTapHandler>(btnPause->gameObject(), [this, &gc] {
      gc.TogglePause();
      _tweener->Play();
    });
  }
  Listen(gc.IsPaused, [this](const bool& paused) { ShowPaused(paused); });
  Listen(gc.OnEndGame, [this] {
    if (btnPause) btnPause->gameObject()->SetActive(false);
  });
  ShowPaused(gc.IsPaused.Value());
}

void PLSplatPause::ShowPaused(bool paused) {
  if (btnPause) btnPause->SetSprite(paused ? spritePlay : spritePause);
  if (imgOverlay) imgOverlay->gameObject()->SetActive(paused);
}

}  // namespace Velgra::Peeklet
