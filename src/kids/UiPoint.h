#pragma once
// Where effects start on a UI object: the centre of its rectangle in world space.
#include "platform/gui/RectTransform.h"

namespace Velgra::Peeklet {

inline platform::Vec3 WorldCentre(const platform::RectTransform& rt) {
  auto c = rt.GetWorldCorners();
  return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f, 0};
}

}  // namespace Velgra::Peeklet
