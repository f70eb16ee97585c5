/*
 * Names the desktop as the build's platform and looks for a display in the environment alone.
 */
#include <cstdlib>

#include "platform/os/PlatformInfo.h"

namespace platform {

RuntimePlatform BuildPlatform() { return RuntimePlatform::Desktop; }

bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

}  // namespace platform
