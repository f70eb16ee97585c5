// Request heads as clients send them to the content server: scanned, parsed, resolved in a folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "CdnServer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path root = [] {
    auto r = std::filesystem::temp_directory_path() / "peeklet-fuzz-cdn";
    std::filesystem::create_directories(r / "peeklet");
    return r;
  }();
  const std::string_view received(reinterpret_cast<const char*>(data), size);
  if (peeklet::cdn::ScanHead(received, {}) != peeklet::cdn::HeadState::Complete) return 0;
  if (auto head = peeklet::cdn::ParseHead(received)) {
    auto file = peeklet::cdn::ResolveRequestPath(root, head->path);
    if (file && file->string().rfind(std::filesystem::canonical(root).string(), 0) != 0) __builtin_trap();
  }
  return 0;
}
