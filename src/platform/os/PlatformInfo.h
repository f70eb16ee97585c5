#pragma once
// Facts about the device the game runs on. The app fills them at start-up (and on window
// resizes); tests set them directly.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class RuntimePlatform { Desktop, Android, Ios, Web };

// What this build runs on when nothing pretends otherwise: Web in the browser build.
RuntimePlatform BuildPlatform();
// Whether the game can open a window here (a display on the desktop; always in the browser).
bool HasDisplay();

struct PlatformInfo {
  int screenWidth = 1920;
  int screenHeight = 1080;
  float dpi = 160.0f;
  RuntimePlatform platform = BuildPlatform();
  // Text of the built-in "BillingMode" resource; empty when the resource is missing.
  std::optional<std::string> billingMode;

  bool IsIos() const { return platform == RuntimePlatform::Ios; }

  // "desktop", "android", "ios", "web" (the --platform setting that lets tests pretend).
  static std::optional<RuntimePlatform> ParsePlatform(std::string_view name);
  // Screen size and dpi of the first display, when SDL video is up; keeps the values otherwise.
  void ReadDisplay();

  // The one live instance; reset between tests with Reset().
  static PlatformInfo& Get();
  static void Reset();
};

}  // namespace platform
