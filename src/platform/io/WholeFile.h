#pragma once
// A whole file read into memory in one go: sized from the file, read in large blocks.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The file's bytes; nullopt when it cannot be opened or a read fails.
std::optional<std::string> ReadWholeFileText(const std::filesystem::path& path);
std::optional<std::vector<unsigned char>> ReadWholeFileBytes(const std::filesystem::path& path);

}  // namespace platform
