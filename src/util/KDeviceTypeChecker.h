#pragma once
// Tablet or phone, from the screen's size in pixels and its dots per inch.
#include <algorithm>
#include <cmath>

#include "platform/os/PlatformInfo.h"

namespace Kibero {

enum class KDeviceType { Tablet = 0, Phone = 1 };

class KDeviceTypeChecker {
 public:
  static float DeviceDiagonalSizeInInches() {
    const auto& info = platform::PlatformInfo::Get();
    float w = static_cast<float>(info.screenWidth) / info.dpi;
    float h = static_cast<float>(info.screenHeight) / info.dpi;
    return std::sqrt(w * w + h * h);
  }
  // A tablet has a diagonal above 6.5 inches and a longer side less than twice the shorter one.
  static KDeviceType GetDeviceType() {
    const auto& info = platform::PlatformInfo::Get();
    int longer = std::max(info.screenWidth, info.screenHeight);
    int shorter = std::min(info.screenWidth, info.screenHeight);
    bool squarish = shorter > 0 && longer / shorter <= 1;
    return DeviceDiagonalSizeInInches() > 6.5f && squarish ? KDeviceType::Tablet : KDeviceType::Phone;
  }
};

}  // namespace Kibero
