#pragma once
// What the demo scenes share besides the scene kit.
#include "platform/base/Math.h"

namespace scenes::demo {

// One of six friendly colours, by index.
platform::Color Hue(int i);

}  // namespace scenes::demo
