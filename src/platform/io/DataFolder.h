#pragma once
// The app's persistent data folder: SDL_GetPrefPath unless set (--data-dir). Files are named
// relative to the folder ("hogprogress.json"); names that would leave it are refused.
// Every write goes to a temporary file in the same folder, is flushed, renamed over the target and
// the folder synced, so an interrupted write leaves the old file as it was and a finished one
// survives a power cut. Temporary files that earlier runs left behind (killed mid-write) are
// removed when the folder is first used.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class DataFolder {
 public:
  static void SetPath(std::filesystem::path folder);
  // The folder, created on first use.
  static const std::filesystem::path& Path();
  // Full path of a file, or nullopt for a name that is not a safe relative name.
  static std::optional<std::filesystem::path> PathOf(std::string_view name);

  static bool Exists(std::string_view name);
  static std::optional<std::string> ReadText(std::string_view name);
  static std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name);
  // Return false (and log) when the file could not be written; the old file is then untouched.
  static bool WriteText(std::string_view name, std::string_view text);
  static bool WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes);
  static bool Delete(std::string_view name);
  // Renames a file inside the folder, replacing the target (keeping a broken save aside).
  static bool Rename(std::string_view from, std::string_view to);

  // Tests: the next write stops after this many bytes as if the process died mid-write.
  static void InterruptNextWriteAfter(std::optional<std::size_t> bytes);
};

// Writes bytes to path through a temporary file in the same folder and a rename.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Removes the temporary files of atomic writes in folder whose writing process is gone; returns
// how many.
std::size_t SweepTemporaryFiles(const std::filesystem::path& folder);

}  // namespace platform
