#pragma once
// Facts about the device the game runs on. The app fills them at start-up (and on window
// resizes); tests set them directly.
#include <optional>
#include <string>

namespace platform {

enum class RuntimePlatform { Desktop, Android, Ios };

struct PlatformInfo {
  int screenWidth = 1920;
  int screenHeight = 1080;
  float dpi = 160.0f;
  RuntimePlatform platform = RuntimePlatform::Desktop;
  // Text of the built-in "BillingMode" resource; empty when the resource is missing.
  std::optional<std::string> billingMode;

  bool IsIos() const { return platform == RuntimePlatform::Ios; }

  // The one live instance; reset between tests with Reset().
  static PlatformInfo& Get();
  static void Reset();
};

}  // namespace platform
