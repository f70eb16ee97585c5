/*
 * Resolves names inside one data folder and reads, writes, renames and deletes the files there.
 * WriteBytes hands its data to SaveWriter, so the other calls ask for queued content as well as
 * looking at the disk. WriteFileAtomically puts bytes on disk through a temporary file that is
 * renamed over the target. The folder, the write counters and the simulated conditions live in one
 * process-wide State.
 */
#include "platform/io/DataFolder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/io/DataFolderStore.h"
#include "platform/io/FileName.h"
#include "platform/io/SaveWriter.h"
#include "platform/io/WholeFile.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

struct State {
  fs::path folder;
  bool created = false;
  std::mutex mutex;  // guards interruptAfter: writes run on the save writer's thread
  std::optional<std::size_t> interruptAfter;
  std::atomic<unsigned> tempCounter{0};
  std::atomic<std::uint64_t> simulatedCapacity{0};  // 0: the real volume
  std::atomic<std::uint64_t> writes{0}, fsyncs{0}, frameThreadWrites{0}, frameThreadFsyncs{0};
};

// Bytes of the regular files in folder, leaving out one of them.
std::uint64_t FolderBytes(const fs::path& folder, const fs::path& except) {
  std::uint64_t total = 0;
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    // Errors of a single file get their own code, so a file that vanishes during the walk is
    // skipped and does not end the loop.
    std::error_code fileEc;
    if (it->path() == except || !it->is_regular_file(fileEc)) continue;
    const auto size = it->file_size(fileEc);
    if (!fileEc) total += size;
  }
  return total;
}

State& S() {
  static State* s = new State;  // never destroyed: the writer may still run at exit
  return *s;
}

// True only on a thread that called MarkSaveWriterThread; writes from other threads are counted as
// frame-thread writes too.
thread_local bool t_saveWriterThread = false;

void CountWrite() {
  ++S().writes;
  if (!t_saveWriterThread) ++S().frameThreadWrites;
}

void CountFsync() {
  ++S().fsyncs;
  if (!t_saveWriterThread) ++S().frameThreadFsyncs;
}

constexpr std::string_view kTempMark = ".tmp";

// "<name>.tmp<pid>-<n>": the temporary file of an atomic write; the pid of the writer, or nullopt.
std::optional<long> TempFileWriter(const std::string& fileName) {
  // The last mark counts, so a data file with the mark in its own name still parses:
  // "a.tmp.tmp12-3" gives 12.
  const auto mark = fileName.rfind(kTempMark);
  if (mark == std::string::npos || mark == 0) return std::nullopt;
  const std::string rest = fileName.substr(mark + kTempMark.size());
  const auto dash = rest.find('-');
  if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size()) return std::nullopt;
  auto digits = [](std::string_view d) {
    return d.find_first_not_of("0123456789") == std::string_view::npos;
  };
  // At most nine digits of pid fit any long, so stol cannot throw.
  if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)) || dash > 9) return std::nullopt;
  return std::stol(rest.substr(0, dash));
}

// Signal 0 sends nothing and only tests whether the process exists. Just ESRCH counts as gone:
// EPERM means the process is alive under another user.
bool WriterIsGone(long pid) {
  return pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Makes a rename in folder durable (a power cut or a closed tab after this keeps the new file).
void SyncFolder(const fs::path& folder) {
  CountFsync();
  MakeDurable(folder);
}

// write may take only part of the data or be stopped by a signal, so the loop goes on where the
// last call ended. On failure errno is left for the caller.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

void DataFolder::SetPath(fs::path folder) {
  S().folder = std::move(folder);
  // The new folder is created and swept at the next call of Path, not here.
  S().created = false;
}

const fs::path& DataFolder::Path() {
  State& s = S();
  if (s.folder.empty()) s.folder = DefaultDataFolder();
  if (!s.created) {
    std::error_code ec;
    fs::create_directories(s.folder, ec);
    if (ec) Log::Errorf("data folder {}: {}", s.folder.string(), ec.message());
    // Set even when creation failed, so the error is logged once and not at every file access.
    s.created = true;
    SweepTemporaryFiles(s.folder);
  }
  return s.folder;
}

// Each call that takes a name goes through here first, so a refused name reaches neither the queue
// nor the disk.
std::optional<fs::path> DataFolder::PathOf(std::string_view name) {
  if (!IsSafeRelativeName(name)) {
    Log::Warningf("refused data file name '{}'", name);
    return std::nullopt;
  }
  return Path() / fs::path(std::string(name));
}

bool DataFolder::Exists(std::string_view name) {
  auto p = PathOf(name);
  std::error_code ec;
  return p && (SaveWriter::Queued(*p) || fs::is_regular_file(*p, ec));
}

std::optional<std::vector<std::uint8_t>> DataFolder::ReadBytes(std::string_view name) {
  auto p = PathOf(name);
  if (!p) return std::nullopt;
  // Queued bytes are newer than the file on disk, so they answer first.
  if (auto queued = SaveWriter::Queued(*p)) return queued;
  if (IsCachePictureName(*p)) SaveWriter::Touch(*p);
  return ReadWholeFileBytes(*p);
}

std::optional<std::string> DataFolder::ReadText(std::string_view name) {
  auto bytes = ReadBytes(name);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool DataFolder::WriteText(std::string_view name, std::string_view text) {
  return WriteBytes(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool DataFolder::WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes) {
  auto p = PathOf(name);
  if (!p) return false;
  // The bytes are copied, so the caller's buffer need not outlive the call. True means the name
  // was accepted; a later disk error does not show here.
  SaveWriter::Write(*p, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  return true;
}

bool DataFolder::Delete(std::string_view name) {
  auto p = PathOf(name);
  if (!p) return false;
  // Asked before Forget, so a file that existed only in the queue still reports as deleted.
  const bool queued = SaveWriter::Queued(*p).has_value();
  SaveWriter::Forget(*p);
  std::error_code ec;
  const bool removed = fs::remove(*p, ec);
  if (removed) KeepRemoval(p->parent_path());
  return removed || queued;
}

bool DataFolder::Rename(std::string_view from, std::string_view to) {
  auto a = PathOf(from);
  auto b = PathOf(to);
  if (!a || !b) return false;
  // The rename below works on disk files only, so pending content of either name is flushed first.
  if (SaveWriter::Queued(*a) || SaveWriter::Queued(*b)) SaveWriter::Flush();
  std::error_code ec;
  fs::rename(*a, *b, ec);
  if (!ec) KeepRemoval(b->parent_path());
  return !ec;
}

std::optional<std::uint64_t> DataFolder::FreeBytes(const fs::path& folder) {
  if (const std::uint64_t capacity = S().simulatedCapacity.load()) {
    // With a capacity of 1000, 300 bytes used leave 700; 1200 used give 0, where the unsigned
    // subtraction would wrap.
    const std::uint64_t used = FolderBytes(folder, {});
    return used >= capacity ? 0 : capacity - used;
  }
  struct statvfs v {};
  if (::statvfs(folder.c_str(), &v) != 0) return std::nullopt;
  // f_bavail leaves out blocks reserved for privileged users and is counted in units of f_frsize.
  return static_cast<std::uint64_t>(v.f_bavail) * v.f_frsize;
}

DataFolder::WriteCounts DataFolder::Counts() {
  State& s = S();
  return {s.writes.load(), s.fsyncs.load(), s.frameThreadWrites.load(), s.frameThreadFsyncs.load()};
}

void DataFolder::SimulateVolume(std::optional<std::uint64_t> capacity) {
  // nullopt and 0 both go back to the real volume.
  S().simulatedCapacity = capacity.value_or(0);
}

void MarkSaveWriterThread() { t_saveWriterThread = true; }

bool IsCachePictureName(const fs::path& name) {
  std::string ext = name.extension().string();
  // tolower is undefined for negative values, which a plain char can hold, hence the cast.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".jpg" || ext == ".jpeg" || ext == ".png";
}

std::size_t SweepTemporaryFiles(const fs::path& folder) {
  std::size_t removed = 0;
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc)) continue;
    const auto writer = TempFileWriter(it->path().filename().string());
    // Files of running processes, this one included, are kept because their write may still be
    // going on.
    if (writer && WriterIsGone(*writer) && fs::remove(it->path(), fileEc)) ++removed;
  }
  if (removed > 0)
    Log::Infof("removed {} temporary file(s) left by earlier runs in {}", removed, folder.string());
  return removed;
}

void DataFolder::InterruptNextWriteAfter(std::optional<std::size_t> bytes) {
  std::lock_guard lock(S().mutex);
  S().interruptAfter = bytes;
}

// Until the rename the target keeps its old content, so a crash on the way never leaves it half
// written. On failure errorNumber gets the errno value, and the message goes to error or, when
// that is null, to the log.
bool WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes, std::string* error,
                         int* errorNumber) {
  State& s = S();
  auto fail = [&](int number) {
    if (errorNumber) *errorNumber = number;
    if (error)
      *error = std::strerror(number);
    else
      Log::Errorf("cannot write {}: {}", path.string(), std::strerror(number));
    return false;
  };
  if (const std::uint64_t capacity = s.simulatedCapacity.load()) {
    // The old target is left out of the sum because the new file replaces it: 900 bytes in other
    // files and 200 new ones do not fit in 1000.
    if (FolderBytes(path.parent_path(), path) + bytes.size() > capacity) return fail(ENOSPC);
  }
  fs::path temp = path;
  // The pid and counter keep concurrent writers apart, and TempFileWriter reads the pid back. The
  // file sits beside the target because rename cannot cross file systems.
  temp += std::string(kTempMark) + std::to_string(::getpid()) + "-" + std::to_string(++s.tempCounter);
  CountWrite();
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(errno);
  std::size_t size = bytes.size();
  bool interrupted = false;
  {
    std::lock_guard lock(s.mutex);
    if (s.interruptAfter) {
      // Works once: the next write uses the setting up even if it is not cut. A limit of 10 cuts
      // an 11-byte file but lets a 10-byte one finish.
      interrupted = *s.interruptAfter < size;
      if (interrupted) size = *s.interruptAfter;
      s.interruptAfter.reset();
    }
  }
  bool ok = WriteAll(fd, bytes.data(), size);
  if (interrupted) {
    // the process "died" here: the partial temporary file stays, the target is not touched
    ::close(fd);
    return fail(EINTR);
  }
  CountFsync();
  // The data must be on disk before the rename, or a power cut could leave the target's name on an
  // incomplete file.
  ok = ok && ::fsync(fd) == 0;
  // Saved at once, since the close and the remove below may change errno.
  int number = ok ? 0 : errno;
  // An error reported only at close also fails the write, but does not replace an earlier one.
  if (::close(fd) != 0 && ok) {
    ok = false;
    number = errno;
  }
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    number = errno;
  }
  if (ok) {
    SyncFolder(path.parent_path());
    return true;
  }
  std::error_code ec;
  fs::remove(temp, ec);
  return fail(number);
}

}  // namespace platform
