#pragma once
// The app's persistent data folder: SDL_GetPrefPath unless set (--data-dir). Files are named
// relative to the folder ("hogprogress.json"); names that would leave it are refused.
// Writes are queued on the SaveWriter and done off the frame thread: each goes to a temporary file
// in the same folder, is flushed, renamed over the target and the folder synced, so an interrupted
// write leaves the old file as it was and a finished one survives a power cut. Reads see what is
// still queued. Temporary files that earlier runs left behind (killed mid-write) are removed when
// the folder is first used.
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
  // Reading a cached picture marks it as used.
  static std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name);
  // Queue the write (SaveWriter); false only for a refused name. A failed write is logged.
  static bool WriteText(std::string_view name, std::string_view text);
  static bool WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes);
  static bool Delete(std::string_view name);
  // Renames a file inside the folder, replacing the target (keeping a broken save aside).
  static bool Rename(std::string_view from, std::string_view to);

  // Free bytes on the folder's volume (the simulated one in tests), or nullopt when unknown.
  static std::optional<std::uint64_t> FreeBytes(const std::filesystem::path& folder);

  // Writes and fsyncs done through this layer; the frame-thread ones are those of any thread but
  // the save writer's.
  struct WriteCounts {
    std::uint64_t writes = 0, fsyncs = 0, frameThreadWrites = 0, frameThreadFsyncs = 0;
  };
  static WriteCounts Counts();

  // Tests: the next write stops after this many bytes as if the process died mid-write.
  static void InterruptNextWriteAfter(std::optional<std::size_t> bytes);
  // Tests: every folder behaves as a volume of this many bytes holding only its own files (writes
  // beyond it fail with "no space left on device"); nullopt for the real volume.
  static void SimulateVolume(std::optional<std::uint64_t> capacity);
};

// Writes bytes to path through a temporary file in the same folder and a rename. On failure,
// error (when given) gets the reason and errorNumber the errno; without error the failure is
// logged.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string* error = nullptr, int* errorNumber = nullptr);

// The save writer's thread marks itself, so that writes elsewhere count as frame-thread writes.
void MarkSaveWriterThread();

// A name the picture cache owns (".jpg", ".jpeg", ".png"): evicted when saves need the space.
bool IsCachePictureName(const std::filesystem::path& name);

// Removes the temporary files of atomic writes in folder whose writing process is gone; returns
// how many.
std::size_t SweepTemporaryFiles(const std::filesystem::path& folder);

}  // namespace platform
