/*
 * Decides whether a picture in the data folder may be used, and deletes it when it may not. Usable
 * goes from the cheapest test to the dearest: existence, size, then a probe of the whole content.
 * Open adds the decoding, and both send a bad file through Remove, which clears the texture cache,
 * the file and the record of good files together.
 */
#include "content/CachedPicture.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/image/PictureProbe.h"
#include "platform/io/DataFolder.h"
#include "platform/io/SaveWriter.h"
#include "platform/render/TextureCache.h"

namespace Kibero {

namespace {

// Files found good in this run, with their size then: one of the same size is not read again
// (its time changes with every use; a new copy comes only from a checked download).
std::map<std::string, std::uint64_t>& Good() {
  static std::map<std::string, std::uint64_t> good;
  return good;
}

}  // namespace

void CachedPicture::Remove(std::string_view fileName, const std::string& why) {
  platform::Log::Warningf("cached picture {} is bad ({}); removed, fetching it again", fileName, why);
  platform::TextureCache::EvictDataFile(fileName);
  platform::DataFolder::Delete(fileName);
  // Without this, a new copy of the same size would pass unprobed.
  if (auto path = platform::DataFolder::PathOf(fileName)) Good().erase(path->string());
}

bool CachedPicture::Usable(std::string_view fileName) {
  if (!platform::DataFolder::Exists(fileName)) return false;
  const auto path = platform::DataFolder::PathOf(fileName);
  const std::uint64_t limit = platform::DefaultPictureLimits().maxFileBytes;
  // While a save is queued, the size on disk may not be that of the bytes to be read, so the size
  // tests and the record of good files are skipped.
  const bool queued = platform::SaveWriter::Queued(*path).has_value();
  std::uint64_t size = 0;
  if (!queued) {
    std::error_code ec;
    size = std::filesystem::file_size(*path, ec);
    // A size that can't be read only means "not usable now"; the file is kept.
    if (ec) return false;
    if (auto it = Good().find(path->string()); it != Good().end() && it->second == size) return true;
    if (size > limit) {
      Remove(fileName, fmt::format("{} bytes, over the limit of {}", size, limit));
      return false;
    }
  }
  auto bytes = platform::DataFolder::ReadBytes(fileName);
  if (!bytes || bytes->empty()) {
    Remove(fileName, "empty or unreadable");
    return false;
  }
  std::string why;
  if (!platform::ProbeWholePicture(*bytes, &why)) {
    Remove(fileName, why);
    return false;
  }
  // For a queued file size is still 0, so nothing is recorded and the next call probes again.
  if (!queued) Good()[path->string()] = size;
  return true;
}

platform::TexturePtr CachedPicture::Open(std::string_view fileName) {
  if (!Usable(fileName)) return nullptr;
  std::string why;
  platform::TexturePtr texture = platform::TextureCache::DataFile(fileName, &why);
  // The probe decodes no pixel, so damage can still show up here.
  if (!texture) Remove(fileName, why);
  return texture;
}

}  // namespace Kibero
