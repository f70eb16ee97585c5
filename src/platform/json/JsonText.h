#pragma once
// Parsing and writing JSON text with limits. Failures are values, never exceptions.
//
// The limits are checked before the document is built, in one linear pass over the text: its
// size, and how deep arrays and objects nest. Parsed documents keep keys sorted (objects are
// looked up, not walked in order); records are written with keys in declaration order.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonRecord.h"

namespace platform {

struct JsonLimits {
  std::size_t maxBytes = 32u * 1024u * 1024u;
  int maxDepth = 64;
};

// Checks the limits without building anything; on failure returns false and sets error.
bool CheckJsonLimits(std::string_view text, std::string* error = nullptr, JsonLimits limits = {});

// Parses text into a document; on failure returns nullopt and sets error.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr, JsonLimits limits = {});

// Converts a parsed document into a record; on failure returns nullopt and sets error.
template <typename T, typename J>
std::optional<T> RecordFrom(const J& doc, std::string* error = nullptr) {
  try {
    T value{};
    doc.get_to(value);
    return value;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

// Parses text into a record (see PEEKLET_JSON_RECORD); on failure returns nullopt and sets error.
template <typename T>
std::optional<T> ParseRecord(std::string_view text, std::string* error = nullptr, JsonLimits limits = {}) {
  auto doc = ParseJson(text, error, limits);
  if (!doc) return std::nullopt;
  return RecordFrom<T>(*doc, error);
}

// Whether doc is a non-empty object that holds none of record T's keys (a file of another kind or
// with misspelt keys, which would read as an empty record).
template <typename T, typename J>
bool HoldsNoKeyOf(const J& doc) {
  if (!doc.is_object() || doc.empty()) return false;
  for (std::string_view key : JsonRecordKeys(static_cast<const T*>(nullptr)))
    if (doc.contains(key)) return false;
  return true;
}

template <typename T>
OrderedJson ToJson(const T& record) {
  OrderedJson j = record;
  return j;
}

// Writes a record with keys in declaration order, compact or indented by two spaces.
template <typename T>
std::string WriteRecord(const T& record, bool indented = false) {
  return ToJson(record).dump(indented ? 2 : -1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

}  // namespace platform
