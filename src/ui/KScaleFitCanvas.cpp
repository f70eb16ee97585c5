/*
 * Takes the scale once, at Awake, and skips it when either object is unset.
 */
#include "ui/KScaleFitCanvas.h"

namespace Kibero::TwoDee {

void KScaleFitCanvas::Awake() {
  if (canvasObject && rootObject) rootObject->SetLocalScale(canvasObject->LocalScale());
}

}  // namespace Kibero::TwoDee
