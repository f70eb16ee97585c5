/*
 * Keeps the device facts in one instance, made on the first Get and filled from SDL on request.
 */
#include "platform/os/PlatformInfo.h"

#include <SDL.h>

namespace platform {

PlatformInfo& PlatformInfo::Get() {
  static PlatformInfo info;
  return info;
}

// Assigns over the instance instead of replacing it, so references from Get stay valid and see the
// defaults.
void PlatformInfo::Reset() { Get() = PlatformInfo{}; }

std::optional<RuntimePlatform> PlatformInfo::ParsePlatform(std::string_view name) {
  if (name == "desktop") return RuntimePlatform::Desktop;
  if (name == "android") return RuntimePlatform::Android;
  if (name == "ios") return RuntimePlatform::Ios;
  if (name == "web") return RuntimePlatform::Web;
  return std::nullopt;
}

void PlatformInfo::ReadDisplay() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0) {
    screenWidth = mode.w;
    screenHeight = mode.h;
  }
  float ddpi = 0;
  // Size and dpi are queried separately: a failed or zero dpi keeps the old one even when the size
  // was updated.
  if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) dpi = ddpi;
}

}  // namespace platform
