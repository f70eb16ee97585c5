#pragma once
#include <filesystem>

namespace Velgra::Hog {

struct Consts {
  static constexpr int UnlimitedTime = -1;
  static constexpr int UnlimitedHints = -1;
  static constexpr const char* SfxTap = "tap";
  static constexpr const char* SfxZoom = "zoom";
  static constexpr const char* SfxHint = "hint";
  static constexpr const char* SfxWrong = "wrong";
  static constexpr const char* ProgressFileName = "hogprogress.json";
  // The progress file in the app's persistent data folder.
  static std::filesystem::path ProgressDataPath();
};

}  // namespace Velgra::Hog
