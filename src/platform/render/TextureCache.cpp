/*
 * Serves decoded pictures from two maps, one for built-in resources and one for data files, which
 * share one byte budget and one use counter. Find returns a live picture from its entry, or reads
 * and decodes the bytes and stores the result; both ways mark the entry as just used. Trim then
 * lets go of idle pictures until the rest fit. The maps, counter and budget are globals without a
 * lock, so calls must not overlap between threads.
 */
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/io/DataFolder.h"
#include "platform/res/Resources.h"

namespace platform {

namespace {

// A default entry is empty but not missing, so the next Find decodes into it.
struct Entry {
  TexturePtr kept;                // while recent, or while held elsewhere
  std::weak_ptr<Texture> shared;  // every picture while someone holds it
  bool missing = false;           // known to have no picture
  std::uint64_t lastUse = 0;
  TexturePtr Get() const { return kept ? kept : shared.lock(); }
  // A count of 1 means the cache's own reference is the last strong one; weak references do not
  // count.
  bool Idle() const { return kept && kept.use_count() == 1; }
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

// Shared by both maps, so the ages of a resource and a data file can be compared.
std::uint64_t g_uses = 0;
std::int64_t g_budget = TextureCache::kDefaultBudgetBytes;

// Widened to 64 bits before multiplying. It goes by size, not by pixels now in memory: 1920x1080
// counts as 8294400 bytes even after ReleasePixels.
std::int64_t BytesOf(const Texture& t) { return std::int64_t(t.Width()) * t.Height() * 4; }

// Idle pictures, used longest ago first out, until they fit the budget; returns their bytes.
std::int64_t Trim() {
  // Pointers into the maps stay valid here because nothing is inserted or erased until the
  // function ends.
  std::vector<Entry*> idle;
  std::int64_t bytes = 0;
  for (auto* entries : {&ResourceEntries(), &FileEntries()})
    for (auto& [key, entry] : *entries)
      if (entry.Idle()) {
        idle.push_back(&entry);
        bytes += BytesOf(*entry.kept);
      }
  if (bytes <= g_budget) return bytes;
  std::sort(idle.begin(), idle.end(), [](const Entry* a, const Entry* b) { return a->lastUse < b->lastUse; });
  // With the default budget of 16777216, three idle 1920x1080 pictures make 24883200 bytes;
  // dropping the oldest leaves 16588800, which fits.
  for (Entry* entry : idle) {
    if (bytes <= g_budget) break;
    bytes -= BytesOf(*entry->kept);
    // Frees the texture but leaves its entry in the map.
    entry->kept.reset();
  }
  return bytes;
}

void Touch(Entry& entry, const TexturePtr& texture) {
  entry.lastUse = ++g_uses;
  entry.kept = texture;
}

// Keys hold the folder too, so a run that changes its assets or data folder never sees stale pictures.
std::string ResourceKey(std::string_view name) { return (Resources::Root() / std::string(name)).string(); }
std::optional<std::string> FileKey(std::string_view fileName) {
  auto path = DataFolder::PathOf(fileName);
  if (!path) return std::nullopt;
  return path->string();
}

// loadBytes runs only when no live picture is found. logMissing also decides whether a failure is
// remembered.
template <typename LoadBytes>
TexturePtr Find(Entries& entries, const std::string& key, std::string_view name, LoadBytes loadBytes,
                bool logMissing, std::string* error = nullptr) {
  auto it = entries.find(key);
  if (it != entries.end()) {
    if (it->second.missing) return nullptr;
    if (TexturePtr t = it->second.Get()) {
      Touch(it->second, t);
      return t;
    }
  }
  // pictures gone idle since the last trim (a scene left) go before a decode, not after it
  Trim();
  TexturePtr texture;
  if (auto bytes = loadBytes())
    texture = Texture::Decode(bytes->data(), bytes->size(), std::string(name), error);
  else if (error)
    *error = "missing or unreadable";
  if (!texture) {
    // a data file may appear later (a download); a built-in resource cannot
    if (!logMissing) {
      // Also removes an entry whose picture was trimmed earlier.
      entries.erase(key);
      return nullptr;
    }
    // Later lookups return null without touching the disk until the entry is evicted or cleared.
    // Bytes that fail to decode end up here too.
    entries[key] = Entry{nullptr, {}, true};
    Log::Warningf("no picture '{}'", name);
    return nullptr;
  }
  Entry& entry = entries[key];
  entry.shared = texture;
  Touch(entry, texture);
  // The local texture is a second reference, so the new picture is not idle and survives this trim
  // even when it alone exceeds the budget.
  Trim();
  return texture;
}

// Whoever still holds the picture keeps it, but the next lookup decodes a separate one. True only
// if a decoded picture was live.
bool Evict(Entries& entries, const std::string& key) {
  auto it = entries.find(key);
  if (it == entries.end()) return false;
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

TexturePtr TextureCache::DataFile(std::string_view fileName, std::string* error) {
  auto key = FileKey(fileName);
  if (!key) return nullptr;
  return Find(
      FileEntries(), *key, fileName, [&] { return DataFolder::ReadBytes(fileName); }, false, error);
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

// Asking also trims, so pictures gone idle since the last call may be freed here.
std::int64_t TextureCache::IdleBytes() { return Trim(); }

std::int64_t TextureCache::BudgetBytes() { return g_budget; }

void TextureCache::SetBudgetBytes(std::int64_t bytes) {
  // A negative budget counts as 0, which keeps no idle picture that has pixels.
  g_budget = std::max<std::int64_t>(0, bytes);
  Trim();
}

std::size_t TextureCache::Count() {
  std::size_t n = 0;
  for (auto* entries : {&ResourceEntries(), &FileEntries()})
    for (auto& [key, entry] : *entries) n += entry.Get() != nullptr;
  return n;
}

}  // namespace platform
