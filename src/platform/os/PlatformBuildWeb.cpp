#include "platform/os/PlatformInfo.h"

namespace platform {

RuntimePlatform BuildPlatform() { return RuntimePlatform::Web; }

// the page's canvas
bool HasDisplay() { return true; }

}  // namespace platform
