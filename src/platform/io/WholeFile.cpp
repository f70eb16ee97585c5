#include "platform/io/WholeFile.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

namespace platform {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

template <typename Bytes>
std::optional<Bytes> ReadWhole(const std::filesystem::path& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  struct stat info {};
  // the size is a hint: a file that grows or shrinks meanwhile is read to its end all the same
  std::size_t size =
      fstat(fileno(file.get()), &info) == 0 && info.st_size > 0 ? std::size_t(info.st_size) : 0;
  Bytes bytes;
  bytes.resize(size + 1);
  std::size_t used = 0;
  for (;;) {
    used += std::fread(bytes.data() + used, 1, bytes.size() - used, file.get());
    if (used < bytes.size()) break;
    bytes.resize(bytes.size() * 2);
  }
  if (std::ferror(file.get())) return std::nullopt;
  bytes.resize(used);
  return bytes;
}

}  // namespace

std::optional<std::string> ReadWholeFileText(const std::filesystem::path& path) {
  return ReadWhole<std::string>(path);
}

std::optional<std::vector<unsigned char>> ReadWholeFileBytes(const std::filesystem::path& path) {
  return ReadWhole<std::vector<unsigned char>>(path);
}

}  // namespace platform
