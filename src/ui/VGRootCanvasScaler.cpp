/*
 * Cancels the topmost ancestor's scale with its inverse, once at start, provided that ancestor is
 * a canvas.
 */
#include "ui/VGRootCanvasScaler.h"

#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace Velgra {

void VGRootCanvasScaler::Start() {
  platform::GameObject* root = gameObject();
  while (root->Parent()) root = root->Parent();
  if (!root->GetComponent<platform::Canvas>()) return;
  // Only x is read, so the canvas scale is taken as uniform; 2 gives 0.5 here.
  float canvasScale = root->transform().LocalScale().x;
  auto* rt = platform::RectTransform::Of(gameObject());
  if (!rt || canvasScale == 0) return;
  rt->SetLocalScale({1 / canvasScale, 1 / canvasScale, 1});
}

}  // namespace Velgra
