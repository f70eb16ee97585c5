/*
 * Queues file writes under one mutex and lets a single job do them one at a time, so callers need
 * not wait for the disk. Write and Touch fill the queue and start a job when none runs; Drain then
 * repeats TakeLocked, PerformSafely and Finish until nothing is left. Bytes move from waiting to
 * writing and stay there until Finish, so Queued can answer throughout. Perform leaves failures
 * and notes in the shared Writer, and Pump must be called regularly to report them. Without
 * threads, Pump and Flush carry out the tasks themselves through StepInline.
 */
#include "platform/io/SaveWriter.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <exception>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/base/WorkerJob.h"
#include "platform/io/DataFolder.h"
#include "platform/io/DataFolderStore.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

struct Task {
  fs::path path;
  Bytes bytes;  // null: a touch
};

// The mutex guards every member but the event, which Pump raises unlocked.
struct Writer {
  std::mutex mutex;
  std::condition_variable idle;
  std::deque<fs::path> order;  // waiting paths, oldest first (a forgotten one is skipped)
  std::map<fs::path, Bytes> waiting;
  std::map<fs::path, Bytes> writing;
  std::set<fs::path> touches;
  std::map<fs::path, Bytes> saves;  // the newest bytes of every save, to write again when lost
  std::set<fs::path> onDisk;        // saves that reached the disk at least once
  std::vector<SaveWriter::Failure> failures;
  std::vector<std::string> notes;
  bool jobRunning = false;
  bool held = false;
  std::uint64_t reserve = 2u * 1024u * 1024u;
  Event<SaveWriter, const SaveWriter::Failure&> failed;
};

Writer& W() {
  static Writer* w = new Writer;  // never destroyed: the job may still run at exit
  return *w;
}

// Decimal megabytes: the default reserve of 2,097,152 bytes prints as "2.1 MB".
std::string Mb(std::uint64_t bytes) { return fmt::format("{:.1f} MB", static_cast<double>(bytes) / 1e6); }

bool SameAsOnDisk(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::error_code ec;
  // The size is compared first, so a missing file or one of another length is never read.
  if (fs::file_size(path, ec) != bytes.size() || ec) return false;
  std::ifstream in(path, std::ios::binary);
  std::vector<char> disk(bytes.size());
  if (!in.read(disk.data(), static_cast<std::streamsize>(disk.size()))) return false;
  return std::equal(disk.begin(), disk.end(), bytes.begin(),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

// Removes cached pictures of folder, least recently used first, until need bytes are free (or
// none is left); returns how many.
int EvictPictures(const fs::path& folder, std::uint64_t need) {
  std::vector<std::pair<fs::file_time_type, fs::path>> pictures;
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    std::error_code fileEc;
    if (it->is_regular_file(fileEc) && IsCachePictureName(it->path()))
      pictures.emplace_back(it->last_write_time(fileEc), it->path());
  }
  std::sort(pictures.begin(), pictures.end());
  int removed = 0;
  for (const auto& [time, path] : pictures) {
    // Asked again before each removal, to stop as soon as enough is free; when the free space is
    // unknown, every picture goes.
    const auto free = DataFolder::FreeBytes(folder);
    if (free && *free >= need) break;
    std::error_code fileEc;
    if (fs::remove(path, fileEc)) ++removed;
  }
  if (removed > 0) KeepRemoval(folder);
  return removed;
}

// Saves of folder that were on disk and are gone now (the folder was removed) are queued again.
void QueueLostSaves(Writer& w, const fs::path& folder) {
  for (const auto& [path, bytes] : w.saves) {
    // A save that never reached the disk is not lost but failed, and one waiting or being written
    // will land anyway; neither is queued here. The caller holds the lock.
    if (path.parent_path() != folder || !w.onDisk.count(path) || w.waiting.count(path) ||
        w.writing.count(path))
      continue;
    std::error_code ec;
    if (fs::exists(path, ec) || ec) continue;
    w.order.push_back(path);
    w.waiting[path] = bytes;
    w.notes.push_back(fmt::format("{} was gone; written again from memory", path.string()));
  }
}

// Runs without the lock and takes it only for short moments, so Write and Queued don't wait for
// disk work.
void Perform(const Task& task) {
  Writer& w = W();
  const fs::path& path = task.path;
  if (!task.bytes) {
    std::error_code ec;
    fs::last_write_time(path, fs::file_time_type::clock::now(), ec);
    return;
  }
  const std::vector<std::uint8_t>& bytes = *task.bytes;
  const bool save = !IsCachePictureName(path);
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::string error;
  int number = 0;
  // Equal bytes skip the write but still reach the bookkeeping at the end, so the save counts as
  // on disk.
  bool ok = SameAsOnDisk(path, bytes);
  if (!ok && !save) {
    const std::uint64_t reserve = [&] {
      std::lock_guard lock(w.mutex);
      return w.reserve;
    }();
    const auto free = DataFolder::FreeBytes(path.parent_path());
    // With the default reserve, a 500,000-byte picture needs 2,597,152 bytes free. When the free
    // space is unknown, the write is tried.
    if (free && *free < bytes.size() + reserve) {
      std::lock_guard lock(w.mutex);
      w.failures.push_back({path, SaveWriter::Kind::CachePicture, true,
                            fmt::format("not cached: {} free, {} kept for saves", Mb(*free), Mb(reserve))});
      return;
    }
  }
  if (!ok) ok = WriteFileAtomically(path, bytes, &error, &number);
  if (!ok && save && number == ENOSPC) {
    const int evicted = EvictPictures(path.parent_path(), bytes.size());
    // With nothing removed, a second try would meet the same full disk.
    if (evicted > 0) {
      {
        std::lock_guard lock(w.mutex);
        w.notes.push_back(fmt::format("no space for {}: {} cached picture(s) removed, trying again",
                                      path.string(), evicted));
      }
      ok = WriteFileAtomically(path, bytes, &error, &number);
    }
  }
  std::lock_guard lock(w.mutex);
  if (!ok) {
    w.failures.push_back(
        {path, save ? SaveWriter::Kind::Save : SaveWriter::Kind::CachePicture, number == ENOSPC, error});
    return;
  }
  // Forget may have dropped the save during the write; marking it then would leave a stale entry.
  if (save && w.saves.count(path)) w.onDisk.insert(path);
  // Runs after a picture's write too. What it queues is taken by the next round of Drain, or by a
  // later StepInline without threads.
  QueueLostSaves(w, path.parent_path());
}

// Under the lock: the next task, or false when there is none (or writing is held).
bool TakeLocked(Writer& w, Task& task) {
  if (w.held) return false;
  if (!w.touches.empty()) {
    task = {*w.touches.begin(), nullptr};
    w.touches.erase(w.touches.begin());
    return true;
  }
  while (!w.order.empty()) {
    fs::path path = std::move(w.order.front());
    w.order.pop_front();
    auto it = w.waiting.find(path);
    // Forget leaves the path in order. If the path is then written again, order holds it twice:
    // the first entry takes the bytes and the second is skipped here.
    if (it == w.waiting.end()) continue;
    task = {path, it->second};
    // Both maps change under one lock, so Queued never finds the bytes in neither. A Write of the
    // same path from now on waits for its own turn.
    w.writing[path] = it->second;
    w.waiting.erase(it);
    return true;
  }
  return false;
}

// Perform, with a failure that throws (out of memory) reported like any other: the job must end.
void PerformSafely(const Task& task) {
  // An exception that got past here would skip Finish, and a Forget of this path would wait
  // forever.
  try {
    Perform(task);
  } catch (const std::exception& e) {
    Writer& w = W();
    std::lock_guard lock(w.mutex);
    w.failures.push_back(
        {task.path, IsCachePictureName(task.path) ? SaveWriter::Kind::CachePicture : SaveWriter::Kind::Save,
         false, e.what()});
  }
}

void Finish(Writer& w, const Task& task) {
  std::lock_guard lock(w.mutex);
  if (task.bytes) w.writing.erase(task.path);
  // Wakes Forget, which waits for one path, and Flush, which waits for the whole job; each checks
  // its own condition again.
  w.idle.notify_all();
}

void Drain() {
  MarkSaveWriterThread();
  Writer& w = W();
  for (;;) {
    Task task;
    {
      std::lock_guard lock(w.mutex);
      if (!TakeLocked(w, task)) {
        // Cleared under the same lock that found nothing to take: a Write coming later sees no job
        // and starts one, so its bytes are not stranded.
        w.jobRunning = false;
        w.idle.notify_all();
        return;
      }
    }
    PerformSafely(task);
    Finish(w, task);
  }
}

// Under the lock: whether the caller must start the job (after unlocking).
bool NeedJobLocked(Writer& w) {
  if (!WorkerJob::kThreaded || w.held || w.jobRunning) return false;
  if (w.order.empty() && w.touches.empty()) return false;
  // Set before the job exists, so that a second caller can't start another one in between.
  w.jobRunning = true;
  return true;
}

void StartJob() { WorkerJob job(Drain); }

// Without threads: one task on this thread; false when there was none.
bool StepInline() {
  Writer& w = W();
  Task task;
  {
    std::lock_guard lock(w.mutex);
    if (!TakeLocked(w, task)) return false;
  }
  PerformSafely(task);
  Finish(w, task);
  return true;
}

}  // namespace

void SaveWriter::Write(fs::path path, std::vector<std::uint8_t> bytes) {
  Writer& w = W();
  bool start = false;
  {
    std::lock_guard lock(w.mutex);
    auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    if (!IsCachePictureName(path)) w.saves[path] = shared;
    // A path already waiting keeps its place: writing A, B, A leaves the order A, B, with A's
    // newest bytes.
    if (!w.waiting.count(path)) w.order.push_back(path);
    w.waiting[path] = std::move(shared);
    start = NeedJobLocked(w);
  }
  if (start) StartJob();
}

std::optional<std::vector<std::uint8_t>> SaveWriter::Queued(const fs::path& path) {
  Writer& w = W();
  std::lock_guard lock(w.mutex);
  // Waiting bytes were queued after those being written, so they are looked up first.
  if (auto it = w.waiting.find(path); it != w.waiting.end()) return *it->second;
  if (auto it = w.writing.find(path); it != w.writing.end()) return *it->second;
  return std::nullopt;
}

void SaveWriter::Forget(const fs::path& path) {
  Writer& w = W();
  std::unique_lock lock(w.mutex);
  w.waiting.erase(path);
  w.saves.erase(path);
  w.onDisk.erase(path);
  // The wait releases the mutex, which Perform and Finish need to complete the write.
  w.idle.wait(lock, [&] { return !w.writing.count(path); });  // a write under way lands first
}

void SaveWriter::Touch(const fs::path& path) {
  Writer& w = W();
  bool start = false;
  {
    std::lock_guard lock(w.mutex);
    w.touches.insert(path);
    start = NeedJobLocked(w);
  }
  if (start) StartJob();
}

void SaveWriter::Pump() {
  if (!WorkerJob::kThreaded) StepInline();
  Writer& w = W();
  std::vector<Failure> failures;
  std::vector<std::string> notes;
  {
    std::lock_guard lock(w.mutex);
    // Taken out under the lock but reported after it: a handler of the event may call Write, which
    // locks the same mutex.
    failures.swap(w.failures);
    notes.swap(w.notes);
  }
  for (const auto& note : notes) Log::Info(note);
  for (const auto& f : failures) {
    if (f.kind == Kind::CachePicture)
      Log::Warningf("picture {} {}", f.path.string(), f.error);
    else
      Log::Errorf("cannot save {}: {}", f.path.string(), f.error);
    w.failed.Invoke(f);
  }
}

void SaveWriter::Flush() {
  Writer& w = W();
  if (!WorkerJob::kThreaded) {
    while (StepInline()) {
    }
    return;
  }
  bool start = false;
  {
    std::lock_guard lock(w.mutex);
    start = NeedJobLocked(w);
  }
  if (start) StartJob();
  std::unique_lock lock(w.mutex);
  // Holding ends the wait too, with writes still queued, since no job would take them. Failures
  // met meanwhile are reported by the next Pump.
  w.idle.wait(lock, [&] { return !w.jobRunning || w.held; });
}

std::size_t SaveWriter::Pending() {
  Writer& w = W();
  std::lock_guard lock(w.mutex);
  // A path written again during its own write counts twice; touches are not counted.
  return w.waiting.size() + w.writing.size();
}

void SaveWriter::SetCacheReserve(std::uint64_t bytes) {
  std::lock_guard lock(W().mutex);
  W().reserve = bytes;
}

std::uint64_t SaveWriter::CacheReserve() {
  std::lock_guard lock(W().mutex);
  return W().reserve;
}

void SaveWriter::Hold(bool held) {
  Writer& w = W();
  bool start = false;
  {
    std::lock_guard lock(w.mutex);
    // A write under way still finishes after holding starts; Drain stops at its next TakeLocked.
    // Releasing starts a job for whatever was queued meanwhile.
    w.held = held;
    start = NeedJobLocked(w);
  }
  if (start) StartJob();
}

Event<SaveWriter, const SaveWriter::Failure&>& SaveWriter::Failed() { return W().failed; }

}  // namespace platform
