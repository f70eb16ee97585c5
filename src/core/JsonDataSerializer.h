#pragma once
// IDataSerializer on plain files. Saves are queued on platform::SaveWriter (written off the frame
// thread through a temporary file and a rename; loads see what is still queued); an unreadable
// file is kept as "<name>.unreadable-<n>" (n counting up; the three newest are kept).
#include "core/IDataSerializer.h"

namespace Kibero::Serialization {

class JsonDataSerializer : public IDataSerializer {
 public:
  bool Exists(const std::filesystem::path& path) const override;
  void Delete(const std::filesystem::path& path) override;
  bool SaveText(std::string_view text, const std::filesystem::path& path) override;
  std::optional<std::string> LoadText(const std::filesystem::path& path) override;
  std::optional<std::uint64_t> FileSize(const std::filesystem::path& path) const override;
  std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path) override;
};

}  // namespace Kibero::Serialization
