#include "platform/json/JsonText.h"

#include <fmt/format.h>

namespace platform {

std::optional<OrderedJson> ParseJson(std::string_view text, std::string* error, JsonLimits limits) {
  if (text.size() > limits.maxBytes) {
    if (error) *error = fmt::format("document of {} bytes is over the limit of {}", text.size(), limits.maxBytes);
    return std::nullopt;
  }
  bool tooDeep = false;
  auto callback = [&](int depth, OrderedJson::parse_event_t, OrderedJson&) {
    if (depth > limits.maxDepth) tooDeep = true;
    return !tooDeep;
  };
  try {
    OrderedJson doc = OrderedJson::parse(text.begin(), text.end(), callback, true, false);
    if (tooDeep) {
      if (error) *error = fmt::format("document nests deeper than {}", limits.maxDepth);
      return std::nullopt;
    }
    return doc;
  } catch (const std::exception& e) {
    if (error) *error = tooDeep ? fmt::format("document nests deeper than {}", limits.maxDepth) : e.what();
    return std::nullopt;
  }
}

}  // namespace platform
