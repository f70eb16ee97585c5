/*
 * Shows the numbers before a round by listening to the controller. Each pre-start event may bring
 * in a new number and also supplies the time step that moves its animation. The start of the game
 * drops the animation and hides the object, and a pause during the countdown hides it until the
 * pause ends.
 */
#include "arcade/PLSplatTxtCountdown.h"

#include <string>

#include "arcade/KArcShootGameController.h"
#include "arcade/SplatLookup.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace Velgra::Peeklet {

using Kibero::ArcadeShooting::CountingDownEv;

void PLSplatTxtCountdown::InitGameObject(Kibero::ArcadeShooting::KArcShootGameController& gc) {
  _txt = gameObject()->GetComponent<platform::Text>();
  _sfx = FindSfx(gc);
  Listen(gc.OnPreStart, [this](const CountingDownEv& ev) { OnPreStart(ev); });
  Listen(gc.OnStartGame, [this] {
    _tweener.reset();
    gameObject()->SetActive(false);
  });
  Listen(gc.IsPaused, [this, &gc](const bool& paused) {
    if (!gc.IsPlaying() && gc.IsCountingDown()) gameObject()->SetActive(!paused);
  });
}

void PLSplatTxtCountdown::OnPreStart(const CountingDownEv& ev) {
  const int number = ev.IntCounter();
  // a countdown landing exactly on its end would flash a 0 for one frame
  if (number != _cur && number > 0) {
    _cur = number;
    if (_txt) _txt->SetText(std::to_string(number));
    gameObject()->SetActive(true);
    if (!_tweener) {
      _tweener = std::make_unique<Kibero::Anim::InterpolationFloat>(
          std::make_shared<Kibero::Anim::Timing>(0.5f, Kibero::Tween::Easing::OutQuad), 0.0f, 1.0f);
      Listen(_tweener->OnLerp, [this](float t) { Grow(t); });
      Listen(_tweener->OnDone, [this] {
        if (_sfx) _sfx->PlaySound(sfxDing);
      });
    }
    // Restarts the shared animation for each new number; Grow(0) applies its first pose at once,
    // so the number does not appear at the previous one's final size and opacity.
    _tweener->Start();
    Grow(0);
  }
  if (_tweener) _tweener->Run(ev.Dt);
}

void PLSplatTxtCountdown::Grow(float t) {
  // Scale goes from 1.0 at t = 0 through 1.1 at t = 0.5 to 1.2 at t = 1.
  const float s = 1.2f - 0.2f * (1 - t);
  transform().SetLocalScale({s, s, 1});
  if (_txt) _txt->SetAlpha(t);
}

}  // namespace Velgra::Peeklet
