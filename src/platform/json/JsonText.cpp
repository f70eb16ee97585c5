/*
 * Guards the JSON parser with a cheap scan, so that an oversized or deeply nested text is refused
 * before any document is built, and turns parser exceptions into an error text.
 */
#include "platform/json/JsonText.h"

#include <fmt/format.h>

namespace platform {

bool CheckJsonLimits(std::string_view text, std::string* error, JsonLimits limits) {
  if (text.size() > limits.maxBytes) {
    if (error)
      *error = fmt::format("document of {} bytes is over the limit of {}", text.size(), limits.maxBytes);
    return false;
  }
  // Brackets inside strings do not count; a malformed document is left to the parser.
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so \" does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With maxDepth 2, "[[" passes and the third "[" fails.
      if (++depth > limits.maxDepth) {
        if (error) *error = fmt::format("document nests deeper than {}", limits.maxDepth);
        return false;
      }
    } else if ((c == ']' || c == '}') && depth > 0) {
      // Stray closers never push depth below zero, so they cannot buy extra nesting.
      --depth;
    }
  }
  return true;
}

std::optional<Json> ParseJson(std::string_view text, std::string* error, JsonLimits limits) {
  if (!CheckJsonLimits(text, error, limits)) return std::nullopt;
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace platform
