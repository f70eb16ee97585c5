#pragma once
// Lookups and merges by key over the lists of the catalogue and the progress tree: first match in
// list order, exact comparison.
#include <memory>
#include <vector>

namespace Velgra::Hog {

// The first shared record whose key equals key, or null.
template <typename T, typename K, typename Key>
std::shared_ptr<T> FirstShared(const std::vector<std::shared_ptr<T>>& list, const K& key, Key keyOf) {
  for (const auto& item : list) {
    if (item && keyOf(*item) == key) return item;
  }
  return nullptr;
}

// The first entry of a list of values whose key equals key, or null.
template <typename List, typename K, typename Key>
auto FirstEntry(List& list, const K& key, Key keyOf) -> decltype(&*list.begin()) {
  for (auto& item : list) {
    if (keyOf(item) == key) return &item;
  }
  return nullptr;
}

// For each incoming record in order: merged into the first of mine with the same key, or appended
// as the very same record. Walks by index, so merging a list into itself is safe.
template <typename T, typename Key, typename MergeInto>
void MergeShared(std::vector<std::shared_ptr<T>>& mine, const std::vector<std::shared_ptr<T>>& incoming,
                 Key keyOf, MergeInto merge) {
  const std::size_t count = incoming.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<T> item = incoming[i];
    if (!item) continue;
    if (std::shared_ptr<T> same = FirstShared(mine, keyOf(*item), keyOf)) {
      merge(*same, *item);
    } else {
      mine.push_back(std::move(item));
    }
  }
}

// For each catalogue record: the progress entry with its key is updated, or a new entry is made.
template <typename Entries, typename T, typename EntryKey, typename Key, typename Update, typename Make>
void MergeEntries(Entries& entries, const std::vector<std::shared_ptr<T>>& records, EntryKey entryKey,
                  Key keyOf, Update update, Make make) {
  for (const auto& record : records) {
    if (!record) continue;
    if (auto* entry = FirstEntry(entries, keyOf(*record), entryKey)) {
      update(*entry, *record);
    } else {
      entries.push_back(make(*record));
    }
  }
}

}  // namespace Velgra::Hog
