/*
 * Lets callers treat queued saves as if they were already on disk. Existence, loading and size are
 * answered from SaveWriter's queue first and from the file second, so the newest text wins while
 * its write is pending. Delete and KeepAside forget the queued write before they touch the file,
 * then call KeepRemoval on the parent folder.
 */
#include "core/JsonDataSerializer.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/io/DataFolder.h"
#include "platform/io/DataFolderStore.h"
#include "platform/io/SaveWriter.h"
#include "platform/io/WholeFile.h"

namespace fs = std::filesystem;

namespace Kibero::Serialization {

bool JsonDataSerializer::Exists(const fs::path& path) const {
  std::error_code ec;
  return platform::SaveWriter::Queued(path) || fs::is_regular_file(path, ec);
}

void JsonDataSerializer::Delete(const fs::path& path) {
  // Forget comes before the removal, so that a write still queued for this path does not put the
  // file back afterwards.
  platform::SaveWriter::Forget(path);
  std::error_code ec;
  if (fs::remove(path, ec)) platform::KeepRemoval(path.parent_path());
}

bool JsonDataSerializer::SaveText(std::string_view text, const fs::path& path) {
  platform::SaveWriter::Write(path, std::vector<std::uint8_t>(text.begin(), text.end()));
  // True means the text was queued; it says nothing about the write to disk, which happens later.
  return true;
}

std::optional<std::string> JsonDataSerializer::LoadText(const fs::path& path) {
  if (auto queued = platform::SaveWriter::Queued(path)) return std::string(queued->begin(), queued->end());
  return platform::ReadWholeFileText(path);
}

std::optional<std::uint64_t> JsonDataSerializer::FileSize(const fs::path& path) const {
  if (auto queued = platform::SaveWriter::Queued(path)) return queued->size();
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  return size;
}

// With copies 3, 4 and 5 present, the file becomes number 6 and copy 3 is removed. The result is
// empty when the rename fails, and older copies are then left alone.
std::optional<fs::path> JsonDataSerializer::KeepAside(const fs::path& path) {
  // the numbers of the files already kept aside for this name
  const std::string prefix = path.filename().string() + ".unreadable-";
  std::vector<int> kept;
  std::error_code ec;
  for (auto it = fs::directory_iterator(path.parent_path(), ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    const std::string digits = name.substr(prefix.size());
    // Nine digits at most keep std::stoi within int; a suffix that is not purely a number is not
    // one of these copies.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
      continue;
    kept.push_back(std::stoi(digits));
  }
  // Directory order is unspecified, and both the next number and the pruning below need the
  // highest number last.
  std::sort(kept.begin(), kept.end());
  const int number = kept.empty() ? 1 : kept.back() + 1;
  fs::path aside = path;
  aside += ".unreadable-" + std::to_string(number);
  platform::SaveWriter::Forget(path);
  fs::rename(path, aside, ec);
  if (ec) return std::nullopt;
  kept.push_back(number);
  for (std::size_t i = 0; i + kKeptAside < kept.size(); ++i) {
    fs::path old = path;
    old += ".unreadable-" + std::to_string(kept[i]);
    fs::remove(old, ec);
  }
  platform::KeepRemoval(path.parent_path());
  return aside;
}

}  // namespace Kibero::Serialization
