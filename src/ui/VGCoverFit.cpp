/*
 * Sizes the rectangle to the smallest one of the given aspect that covers its parent.
 */
#include "ui/VGCoverFit.h"

#include "platform/gui/RectTransform.h"

namespace Velgra {

void VGCoverFit::Fit() {
  auto* rt = platform::RectTransform::Of(gameObject());
  auto* parent = rt ? rt->ParentRect() : nullptr;
  if (!parent || aspect <= 0) return;
  const platform::Vec2 room = parent->Size();
  if (room.x <= 0 || room.y <= 0) return;
  // A parent wider than the aspect fixes the width, otherwise the height: at 16:9, a 1024x768
  // parent gives about 1365x768.
  const platform::Vec2 size = room.x / room.y > aspect ? platform::Vec2{room.x, room.x / aspect}
                                                       : platform::Vec2{room.y * aspect, room.y};
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition({0, 0});
}

}  // namespace Velgra
