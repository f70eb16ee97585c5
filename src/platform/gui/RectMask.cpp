/*
 * Gives its object a rectangle on attaching, so there is an area to clip to.
 */
#include "platform/gui/RectMask.h"

#include "platform/gui/RectTransform.h"

namespace platform {

void RectMask::OnAttached() { AddRectTransform(gameObject()); }

}  // namespace platform
