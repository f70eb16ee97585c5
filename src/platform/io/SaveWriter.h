#pragma once
// Writes the data folder's files off the frame thread. Write queues the bytes and returns at once;
// a worker job writes each file with WriteFileAtomically (temporary file, fsync, rename, folder
// fsync), so a kill at any moment leaves the old or the new file.
//
// - A second write of a path still waiting replaces the first (only the newest bytes are written).
// - Bytes equal to the file on disk are not written again.
// - Reads through DataFolder and the serializers see the bytes still waiting (Queued).
// - Saves are remembered: a save that is missing from disk after another write to its folder
//   succeeded (the folder was removed while the game ran) is written again from memory.
// - A save that fails for lack of space evicts the least recently used cached pictures of its
//   folder and is tried once more; a cached picture is written only while it leaves the reserve
//   free for saves.
// - Failures are logged on the frame thread by Pump and raised through Failed.
// Without threads (WorkerJob::kThreaded false) Pump writes one file per frame.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Event.h"

namespace platform {

class SaveWriter {
 public:
  enum class Kind { Save, CachePicture };
  struct Failure {
    std::filesystem::path path;
    Kind kind = Kind::Save;
    bool noSpace = false;
    std::string error;
  };

  // A cached picture is a file with a picture name (IsCachePictureName); every other file a save.
  static void Write(std::filesystem::path path, std::vector<std::uint8_t> bytes);
  // The newest bytes queued or being written for path.
  static std::optional<std::vector<std::uint8_t>> Queued(const std::filesystem::path& path);
  // Drops a waiting write of path and forgets it as a save (it is being deleted on purpose); waits
  // for a write of it already under way, so that the caller's delete comes after it.
  static void Forget(const std::filesystem::path& path);
  // Marks a cached picture as used now (least recently used pictures are evicted first).
  static void Touch(const std::filesystem::path& path);

  // Frame thread, once a frame: reports finished failures; without threads, writes one file.
  static void Pump();
  // Waits until every queued write is on disk (exit, going to the background, tests).
  static void Flush();
  // Writes queued or under way.
  static std::size_t Pending();

  // Free bytes a cached picture must leave for saves (2 MB by default).
  static void SetCacheReserve(std::uint64_t bytes);
  static std::uint64_t CacheReserve();

  // Tests: while held, nothing is written (queued writes wait and coalesce).
  static void Hold(bool held);

  // Raised on the frame thread (by Pump) for every write that failed for good.
  static Event<SaveWriter, const Failure&>& Failed();
};

}  // namespace platform
