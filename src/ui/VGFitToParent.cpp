/*
 * Stretches the rectangle over its parent by scale, measured against the size it had at start.
 */
#include "ui/VGFitToParent.h"

#include "platform/scene/GameObject.h"
#include "ui/ScreenShape.h"

namespace Velgra {

void VGFitToParent::Start() {
  if (ignoreOnIpad && ScreenShape::IsTabletLike()) return;
  _rt = platform::RectTransform::Of(gameObject());
  if (!_rt) return;
  _size = _rt->Size();
  _parent = gameObject()->Parent() ? platform::RectTransform::Of(gameObject()->Parent()) : nullptr;
  ReFit();
}

// Does nothing before Start has set the pointers. A 400x300 parent, offset 20 and start size
// 100x100 give scale 3.8 by 2.8.
void VGFitToParent::ReFit() {
  if (!_rt || !_parent || _size.x == 0 || _size.y == 0) return;
  platform::Vec2 p = _parent->Size();
  _rt->SetLocalScale({(p.x - offset) / _size.x, (p.y - offset) / _size.y, 1});
}

}  // namespace Velgra
