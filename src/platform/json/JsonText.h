#pragma once
// Parsing and writing JSON text with limits. Failures are values, never exceptions.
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

// Parses text into a document; on failure returns nullopt and sets error.
std::optional<OrderedJson> ParseJson(std::string_view text, std::string* error = nullptr, JsonLimits limits = {});

// Parses text into a record (see PEEKLET_JSON_RECORD); on failure returns nullopt and sets error.
template <typename T>
std::optional<T> ParseRecord(std::string_view text, std::string* error = nullptr, JsonLimits limits = {}) {
  auto doc = ParseJson(text, error, limits);
  if (!doc) return std::nullopt;
  try {
    T value{};
    doc->get_to(value);
    return value;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

// Converts a parsed document into a record; on failure returns nullopt and sets error.
template <typename T>
std::optional<T> RecordFrom(const OrderedJson& doc, std::string* error = nullptr) {
  try {
    T value{};
    doc.get_to(value);
    return value;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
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
