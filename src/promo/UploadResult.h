#pragma once
// Authoring side: the promo server's reply to an upload, and which file it belongs to.
#include <optional>
#include <string>

#include "platform/json/JsonRecord.h"

namespace Kibero::Promo {

struct UploadResultData {
  std::string url;
};
PEEKLET_JSON_RECORD(UploadResultData, url)

// An absent (or null) "data" reads as none.
template <typename J, nlohmann::detail::enable_if_t<nlohmann::detail::is_basic_json<J>::value, int> = 0>
void to_json(J& j, const std::optional<UploadResultData>& d) {
  if (d)
    j = *d;
  else
    j = nullptr;
}
template <typename J, nlohmann::detail::enable_if_t<nlohmann::detail::is_basic_json<J>::value, int> = 0>
void from_json(const J& j, std::optional<UploadResultData>& d) {
  d.emplace();
  j.get_to(*d);
}

struct UploadResult {
  bool success = false;
  std::string msg;
  std::optional<UploadResultData> data;

  std::string Key;  // set by the caller, not part of the reply
  // The uploaded file's address, or none without data.
  std::optional<std::string> Url() const {
    return data ? std::optional<std::string>(data->url) : std::nullopt;
  }
};
PEEKLET_JSON_RECORD(UploadResult, success, msg, data)

}  // namespace Kibero::Promo
