/*
 * Scales the rectangle once, at start, so later width changes are not followed; 568 wide against
 * 1136 gives 0.5.
 */
#include "ui/VGAspectScaler.h"

#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace Velgra {

void VGAspectScaler::Start() {
  auto* rt = platform::RectTransform::Of(gameObject());
  if (!rt || referenceWidth == 0) return;
  float s = rt->Width() / referenceWidth;
  rt->SetLocalScale({s, s, 1});
}

}  // namespace Velgra
