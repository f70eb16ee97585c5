#pragma once
// Lookups and merges by key over the lists of the catalogue and the progress tree: first match in
// list order, exact comparison. Merges index the list they merge into once, so a merge is linear
// in the number of records, not quadratic.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Velgra::Hog {

struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Key -> position of the first record with that key, in a list that records are only appended
// to; positions added since the last use are indexed on the next, and a list changed otherwise is
// indexed again.
class KeyIndex {
 public:
  template <typename List, typename Key>
  const std::size_t* Find(const List& list, std::string_view key, Key keyOf) {
    Sync(list, keyOf);
    auto it = m_positions.find(key);
    if (it == m_positions.end()) return nullptr;
    if (it->second < list.size() && Matches(list[it->second], key, keyOf)) return &it->second;
    Rebuild(list, keyOf);
    it = m_positions.find(key);
    return it == m_positions.end() ? nullptr : &it->second;
  }

 private:
  template <typename T, typename Key>
  static const std::string* KeyOf(const std::shared_ptr<T>& item, Key keyOf) {
    return item ? &keyOf(*item) : nullptr;
  }
  template <typename T, typename Key>
  static const std::string* KeyOf(const T& item, Key keyOf) {
    return &keyOf(item);
  }
  template <typename Item, typename Key>
  static bool Matches(const Item& item, std::string_view key, Key keyOf) {
    const std::string* k = KeyOf(item, keyOf);
    return k && *k == key;
  }
  template <typename List, typename Key>
  void Sync(const List& list, Key keyOf) {
    if (list.size() < m_indexed) Rebuild(list, keyOf);
    for (; m_indexed < list.size(); ++m_indexed) {
      if (const std::string* k = KeyOf(list[m_indexed], keyOf)) m_positions.try_emplace(*k, m_indexed);
    }
  }
  template <typename List, typename Key>
  void Rebuild(const List& list, Key keyOf) {
    m_positions.clear();
    m_indexed = 0;
    Sync(list, keyOf);
  }

  std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> m_positions;
  std::size_t m_indexed = 0;
};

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
  KeyIndex index;
  const std::size_t count = incoming.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<T> item = incoming[i];
    if (!item) continue;
    if (const std::size_t* at = index.Find(mine, keyOf(*item), keyOf)) {
      std::shared_ptr<T> same = mine[*at];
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
  KeyIndex index;
  for (const auto& record : records) {
    if (!record) continue;
    if (const std::size_t* at = index.Find(entries, keyOf(*record), entryKey)) {
      update(entries[*at], *record);
    } else {
      entries.push_back(make(*record));
    }
  }
}

}  // namespace Velgra::Hog
