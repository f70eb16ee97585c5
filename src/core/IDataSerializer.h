#pragma once
// Saving and loading records as files. Save and Load are generic over the record type; the file
// operations under them are what an implementation provides.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

  // The record in the file, or nullopt when there is no file. A file that does not hold a T (it
  // does not parse, or it is a non-empty object with none of T's keys, such as a misspelt top-level
  // key that would read as an empty record) is moved aside under a new name first, so saving
  // defaults afterwards destroys nothing.
  template <typename T>
  std::optional<T> Load(const std::filesystem::path& path) {
    if (!Exists(path)) return std::nullopt;
    std::string error = "cannot read the file";
    std::optional<T> record;
    if (auto text = LoadText(path)) {
      if (auto doc = platform::ParseJson(*text, &error)) {
        if (platform::HoldsNoKeyOf<T>(*doc))
          error = "it holds none of the keys of the record";
        else
          record = platform::RecordFrom<T>(*doc, &error);
      }
    }
    if (!record) {
      auto aside = KeepAside(path);
      platform::Log::Warningf("{} is unreadable ({}); kept as {}", path.string(), error,
                              aside ? aside->string() : std::string("nothing: it could not be moved"));
    }
    return record;
  }

  virtual bool Exists(const std::filesystem::path& path) const = 0;
  virtual void Delete(const std::filesystem::path& path) = 0;

  virtual bool SaveText(std::string_view text, const std::filesystem::path& path) = 0;
  virtual std::optional<std::string> LoadText(const std::filesystem::path& path) = 0;
  // Renames the file to a free name beside it; returns that name.
  virtual std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path) = 0;
};

}  // namespace Kibero::Serialization
