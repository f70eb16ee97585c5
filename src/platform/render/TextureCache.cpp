/*
 * Finds pictures by full path in two maps, one for built-in resources and one for data files, and
 * decodes them when no live copy is left. Find does the work for both: it tries the entry, then
 * loads and decodes, then records the result. Each entry pairs an owning pointer with a weak one,
 * so dropping a large picture from the recent set still lets it be shared while someone else holds
 * it. The maps and the use counter have no lock, so calls must not overlap.
 */
#include "platform/render/TextureCache.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Log.h"
#include "platform/io/DataFolder.h"
#include "platform/res/Resources.h"

namespace platform {

namespace {

struct Entry {
  TexturePtr kept;                // small pictures: for the run; large ones while recent
  std::weak_ptr<Texture> shared;  // every picture while someone holds it
  bool missing = false;           // known to have no picture
  bool large = false;
  std::uint64_t lastUse = 0;  // large pictures: when last asked for
  TexturePtr Get() const { return kept ? kept : shared.lock(); }
};

using Entries = std::map<std::string, Entry, std::less<>>;

Entries& ResourceEntries() {
  static Entries entries;
  return entries;
}
Entries& FileEntries() {
  static Entries entries;
  return entries;
}

std::uint64_t g_uses = 0;

std::int64_t BytesOf(const Texture& t) { return std::int64_t(t.Width()) * t.Height() * 4; }

// Large pictures kept for being recent, oldest last use first out, until they fit kRecentBytes.
std::int64_t TrimRecent() {
  // Each pass adds up the kept large pictures and releases the oldest. Two of 1920x1080 make
  // 16,588,800 bytes against a limit of 8,294,400, so the older one goes. A single picture above
  // the limit is released too, even if it was just asked for, and then lives only as long as its
  // holders.
  for (;;) {
    std::int64_t bytes = 0;
    Entry* oldest = nullptr;
    for (auto* entries : {&ResourceEntries(), &FileEntries()})
      for (auto& [key, entry] : *entries) {
        if (!entry.large || !entry.kept) continue;
        bytes += BytesOf(*entry.kept);
        if (!oldest || entry.lastUse < oldest->lastUse) oldest = &entry;
      }
    if (bytes <= TextureCache::kRecentBytes) return bytes;
    oldest->kept.reset();
  }
}

void Touch(Entry& entry, const TexturePtr& texture) {
  if (!entry.large) return;
  // Stamped before trimming, so the picture just asked for is the last to be released. Setting
  // kept also brings back one that only the weak pointer still reached.
  entry.lastUse = ++g_uses;
  entry.kept = texture;
  TrimRecent();
}

// Keys hold the folder too, so a run that changes its assets or data folder never sees stale pictures.
std::string ResourceKey(std::string_view name) { return (Resources::Root() / std::string(name)).string(); }
std::optional<std::string> FileKey(std::string_view fileName) {
  auto path = DataFolder::PathOf(fileName);
  if (!path) return std::nullopt;
  return path->string();
}

template <typename LoadBytes>
TexturePtr Find(Entries& entries, const std::string& key, std::string_view name, LoadBytes loadBytes,
                bool logMissing) {
  auto it = entries.find(key);
  if (it != entries.end()) {
    if (it->second.missing) return nullptr;
    if (TexturePtr t = it->second.Get()) {
      Touch(it->second, t);
      return t;
    }
  }
  // Reached for a new key and also for an entry whose picture has expired, which is then decoded
  // again.
  TexturePtr texture;
  if (auto bytes = loadBytes()) texture = Texture::Decode(bytes->data(), bytes->size(), std::string(name));
  if (!texture) {
    // a data file may appear later (a download); a built-in resource cannot
    if (!logMissing) {
      entries.erase(key);
      return nullptr;
    }
    entries[key] = Entry{nullptr, {}, true};
    Log::Warningf("no picture '{}'", name);
    return nullptr;
  }
  Entry& entry = entries[key];
  entry.shared = texture;
  entry.kept = texture;
  // Exactly 1024x1024 pixels still counts as small and is kept for the run.
  entry.large = std::int64_t(texture->Width()) * texture->Height() > TextureCache::kKeepPixels;
  Touch(entry, texture);
  return texture;
}

bool Evict(Entries& entries, const std::string& key) {
  auto it = entries.find(key);
  if (it == entries.end()) return false;
  // Read before the erase: an entry marked missing or already expired is removed as well, but
  // reports false. Holders keep their texture, and the next request decodes a separate one.
  bool held = it->second.Get() != nullptr;
  entries.erase(it);
  return held;
}

}  // namespace

TexturePtr TextureCache::Resource(std::string_view name) {
  return Find(
      ResourceEntries(), ResourceKey(name), name,
      [&] {
        return Resources::LoadBytes(name, {".png", ".jpg", ".jpeg"});
      },
      true);
}

TexturePtr TextureCache::DataFile(std::string_view fileName) {
  auto key = FileKey(fileName);
  if (!key) return nullptr;
  return Find(
      FileEntries(), *key, fileName, [&] { return DataFolder::ReadBytes(fileName); }, false);
}

bool TextureCache::EvictResource(std::string_view name) {
  return Evict(ResourceEntries(), ResourceKey(name));
}

bool TextureCache::EvictDataFile(std::string_view fileName) {
  auto key = FileKey(fileName);
  return key && Evict(FileEntries(), *key);
}

void TextureCache::Clear() {
  ResourceEntries().clear();
  FileEntries().clear();
}

std::int64_t TextureCache::RecentBytes() { return TrimRecent(); }

std::size_t TextureCache::Count() {
  std::size_t n = 0;
  // Expired and missing entries stay in the maps, so the map sizes would count too many.
  for (auto* entries : {&ResourceEntries(), &FileEntries()})
    for (auto& [key, entry] : *entries) n += entry.Get() != nullptr;
  return n;
}

}  // namespace platform
