#pragma once
// The screen's shorter and longer side in pixels.
#include <algorithm>

#include "platform/os/PlatformInfo.h"

namespace Kibero {

class ScreenUtils {
 public:
  static float MinResolution() {
    const auto& info = platform::PlatformInfo::Get();
    return static_cast<float>(std::min(info.screenWidth, info.screenHeight));
  }
  static float MaxResolution() {
    const auto& info = platform::PlatformInfo::Get();
    return static_cast<float>(std::max(info.screenWidth, info.screenHeight));
  }
};

}  // namespace Kibero
