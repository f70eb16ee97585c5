// The content tool's check of one release file, strict, against the project's assets folder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "ContentTool.h"

// Writes the input as a release file and runs the tool's check on it inside this process. Any
// verdict on the content is acceptable, but an exit code other than the three known ones traps.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("peeklet-fuzz-content-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "release.json";
  // Truncating matters because the folder is kept between inputs: a shorter input must not keep a
  // longer one's tail.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const auto result = peeklet::content_tool::Run(
      {"check", "--strict", "--assets", PEEKLET_FUZZ_ASSETS, "--cdn", PEEKLET_FUZZ_CDN, file.string()});
  if (result.exitCode != peeklet::content_tool::kExitSound &&
      result.exitCode != peeklet::content_tool::kExitProblems &&
      result.exitCode != peeklet::content_tool::kExitError)
    __builtin_trap();
  return 0;
}
