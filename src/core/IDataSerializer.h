#pragma once
// Saving and loading records as files. Save and Load are generic over the record type; the file
// operations under them are what an implementation provides.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"
#include "platform/json/JsonText.h"

namespace Kibero::Serialization {

class IDataSerializer {
 public:
  virtual ~IDataSerializer() = default;

  // Returns false when the save was refused; a write that fails later is logged by the writer
  // (the old file is then left as it was).
  template <typename T>
  bool Save(const T& data, const std::filesystem::path& path, bool isPrettyPrint) {
    return SaveText(platform::WriteRecord(data, isPrettyPrint), path);
  }

  // Save files larger than this are refused from their size, unread.
  static constexpr std::uint64_t kMaxFileBytes = 4u * 1024u * 1024u;
  static constexpr int kKeptAside = 3;

  // The record in the file, or nullopt when there is no file. A file over kMaxFileBytes, or one
  // that does not hold a T (it does not parse, or it is a non-empty object with none of T's keys,
  // such as a misspelt top-level key that would read as an empty record), is moved aside under a
  // new name first, so saving defaults afterwards destroys nothing. One that parses with bad values
  // in some parts keeps the rest (a bad field is dropped; in a list of records, the element holding
  // it) and is moved aside as well.
  template <typename T>
  std::optional<T> Load(const std::filesystem::path& path) {
    if (!Exists(path)) return std::nullopt;
    std::string error = "cannot read the file";
    std::optional<T> record;
    std::vector<std::string> dropped;
    if (const auto size = FileSize(path); size && *size > kMaxFileBytes) {
      error = fmt::format("it is {} bytes, over the limit of {}", *size, kMaxFileBytes);
    } else if (auto text = LoadText(path)) {
      if (auto doc = platform::ParseJson(*text, &error)) {
        if (platform::HoldsNoKeyOf<T>(*doc)) {
          error = "it holds none of the keys of the record";
        } else {
          record = platform::RecordFrom<T>(*doc, &error);
          if (!record && platform::json_detail::SalvageRecord<T>(*doc, "", dropped, false))
            record = platform::RecordFrom<T>(*doc, &error);
        }
      }
    }
    if (!record || !dropped.empty()) {
      auto aside = KeepAside(path);
      const std::string kept = aside ? aside->string() : std::string("nothing: it could not be moved");
      if (record) {
        std::string parts;
        for (const auto& d : dropped) parts += (parts.empty() ? "" : "; ") + d;
        platform::Log::Warningf("{} has bad values; dropped {}; the rest kept; the file kept as {}",
                                path.string(), parts, kept);
      } else {
        platform::Log::Warningf("{} is unreadable ({}); kept as {}", path.string(), error, kept);
      }
    }
    return record;
  }

  virtual bool Exists(const std::filesystem::path& path) const = 0;
  virtual void Delete(const std::filesystem::path& path) = 0;

  virtual bool SaveText(std::string_view text, const std::filesystem::path& path) = 0;
  virtual std::optional<std::string> LoadText(const std::filesystem::path& path) = 0;
  // Bytes in the file (what is queued for it included), or nullopt when unknown.
  virtual std::optional<std::uint64_t> FileSize(const std::filesystem::path& path) const = 0;
  // Renames the file to a new name beside it (at most kKeptAside per file: the oldest go); returns
  // that name.
  virtual std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path) = 0;
};

}  // namespace Kibero::Serialization
