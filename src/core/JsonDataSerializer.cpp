#include "core/JsonDataSerializer.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>

#include "platform/io/DataFolder.h"
#include "platform/io/SaveWriter.h"

namespace fs = std::filesystem;

namespace Kibero::Serialization {

bool JsonDataSerializer::Exists(const fs::path& path) const {
  std::error_code ec;
  return platform::SaveWriter::Queued(path) || fs::is_regular_file(path, ec);
}

void JsonDataSerializer::Delete(const fs::path& path) {
  platform::SaveWriter::Forget(path);
  std::error_code ec;
  fs::remove(path, ec);
}

bool JsonDataSerializer::SaveText(std::string_view text, const fs::path& path) {
  platform::SaveWriter::Write(path, std::vector<std::uint8_t>(text.begin(), text.end()));
  return true;
}

std::optional<std::string> JsonDataSerializer::LoadText(const fs::path& path) {
  if (auto queued = platform::SaveWriter::Queued(path)) return std::string(queued->begin(), queued->end());
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

std::optional<fs::path> JsonDataSerializer::KeepAside(const fs::path& path) {
  for (int n = 1; n < 10000; ++n) {
    fs::path aside = path;
    aside += ".unreadable-" + std::to_string(n);
    std::error_code ec;
    if (fs::exists(aside, ec) || ec) continue;
    fs::rename(path, aside, ec);
    if (ec) return std::nullopt;
    return aside;
  }
  return std::nullopt;
}

}  // namespace Kibero::Serialization
