#include "platform/os/PlatformInfo.h"

namespace platform {

PlatformInfo& PlatformInfo::Get() {
  static PlatformInfo info;
  return info;
}

void PlatformInfo::Reset() { Get() = PlatformInfo{}; }

}  // namespace platform
