/*
 * Falls back to a ratio of 1, which counts as tablet-like, when the smaller side is not positive.
 */
#include "ui/ScreenShape.h"

#include "util/ScreenUtils.h"

namespace Velgra {

float ScreenShape::AspectRatio() {
  float mn = Kibero::ScreenUtils::MinResolution();
  return mn > 0 ? Kibero::ScreenUtils::MaxResolution() / mn : 1.0f;
}

}  // namespace Velgra
