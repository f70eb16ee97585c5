#pragma once
// Built-in resources, found by path without extension below the assets folder:
// "data/patches/patches" -> <assets>/data/patches/patches.json. A missing resource is empty, never
// an error that stops the game.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Resources {
 public:
  // The assets folder. Found next to the executable or in the source tree unless set.
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();
  // Looks for <root>/<name><ext> for each extension in order. Names may not leave the root.
  static std::optional<std::filesystem::path> Resolve(std::string_view name,
                                                      std::initializer_list<std::string_view> extensions);
  // Text resources: .json, .txt, or no extension.
  static std::optional<std::string> LoadText(std::string_view name);
  static std::optional<std::vector<unsigned char>> LoadBytes(
      std::string_view name, std::initializer_list<std::string_view> extensions);
  // Resource names (without extension) directly inside a folder, sorted.
  static std::vector<std::string> List(std::string_view folder,
                                       std::initializer_list<std::string_view> extensions);
};

}  // namespace platform
