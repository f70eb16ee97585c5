#pragma once
// Cover fit: a picture keeps its proportions and fills a rectangle; what lies outside is cut off,
// evenly on both sides. Works on the picture's texture coordinates.
#include "platform/base/Math.h"

namespace platform {

struct UvSpan {
  Vec2 min, max;
};

// The part of [uvMin, uvMax] (a picture of pictureSize pixels) that fills a rectangle of rectSize.
inline UvSpan CoverUv(Vec2 uvMin, Vec2 uvMax, Vec2 pictureSize, Vec2 rectSize) {
  if (pictureSize.x <= 0 || pictureSize.y <= 0 || rectSize.x <= 0 || rectSize.y <= 0) return {uvMin, uvMax};
  const float picture = pictureSize.x / pictureSize.y, rect = rectSize.x / rectSize.y;
  Vec2 keep{1, 1};  // fraction kept per axis
  if (picture > rect)
    keep.x = rect / picture;
  else
    keep.y = picture / rect;
  const Vec2 size = uvMax - uvMin, cut = size * Vec2{(1 - keep.x) / 2, (1 - keep.y) / 2};
  return {uvMin + cut, uvMax - cut};
}

}  // namespace platform
