/*
 * A tap only flips the controller's IsZoomed. Icon and pulse are driven by listening to that
 * value, so a change made elsewhere shows on the button too.
 */
#include "hog/HogGameBtnZoom.h"

#include "hog/HogGameController.h"

namespace Velgra::Hog {

void HogGameBtnZoom::InitControllerObj(HogGameController& gc) {
  _twTap =
      std::make_unique<Kibero::Tween::Tweener>(Kibero::Tween::Tweener::Pulse(gameObject(), 1.05f, 0.1f, 1));
  HogGameController* controller = &gc;
  _tap = std::make_unique<Kibero::UI::CTapHandler>(
      gameObject(), [controller] { controller->IsZoomed.Next(!controller->IsZoomed.Value()); });
  Listen(gc.IsZoomed, [this](const bool& zoomed) {
    // The icon shows what the next tap will do.
    if (img) img->SetSprite(zoomed ? spriteZoomOut : spriteZoomIn);
    _twTap->Play();
  });
}

}  // namespace Velgra::Hog
