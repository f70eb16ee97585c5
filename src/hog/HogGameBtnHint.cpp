/*
 * Turns a tap into a hint request and shows the controller's answer on the button itself.
 */
#include "hog/HogGameBtnHint.h"

#include "hog/HogGameController.h"

namespace Velgra::Hog {

void HogGameBtnHint::InitControllerObj(HogGameController& gc) {
  _gc = &gc;
  _twTap =
      std::make_unique<Kibero::Tween::Tweener>(Kibero::Tween::Tweener::Pulse(gameObject(), 1.05f, 0.1f, 1));
  _tap = std::make_unique<Kibero::UI::CTapHandler>(gameObject(), [this] { Tap(); });
}

void HogGameBtnHint::Tap() {
  if (!_gc) return;
  // The result tells whether hints remain after this request, not whether one was given.
  if (_gc->UseHint())
    _twTap->Play();
  else if (img)
    img->SetAlpha(DimmedAlpha);
}

}  // namespace Velgra::Hog
