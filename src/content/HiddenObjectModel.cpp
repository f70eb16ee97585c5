#include "content/HiddenObjectModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Velgra::Hog {

namespace {
// Truncates toward zero; values outside int (and NaN) are clamped rather than left undefined.
int Truncate(float v) {
  if (std::isnan(v)) return 0;
  constexpr float lo = static_cast<float>(std::numeric_limits<int>::min());
  constexpr float hi = 2147483520.0f;  // largest float below INT_MAX
  return static_cast<int>(std::clamp(v, lo, hi));
}
}  // namespace

HiddenObjectModel::HiddenObjectModel(std::string name_, std::string img_, platform::Vec2 pos,
                                     platform::Vec2 size, float rotation)
    : name(std::move(name_)), img(std::move(img_)) {
  SetPos(pos);
  SetSize(size);
  SetRotation(rotation);
}

void HiddenObjectModel::SetPos(platform::Vec2 p) {
  x = Truncate(p.x);
  y = Truncate(p.y);
}

void HiddenObjectModel::SetSize(platform::Vec2 s) {
  w = Truncate(s.x);
  h = Truncate(s.y);
}

void HiddenObjectModel::SetRotation(float degrees) { r = Truncate(degrees); }

}  // namespace Velgra::Hog
