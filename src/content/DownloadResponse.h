#pragma once
// The outcome of one download: the record or picture (null on failure), the client's error text,
// the HTTP status (0 when no response arrived) and whether it counts as a failure.
#include <cstdint>
#include <memory>
#include <string>

#include "content/WebRequestExt.h"

namespace Kibero {

template <typename T>
struct DownloadResponse {
  std::shared_ptr<T> Data;
  std::string Error;
  std::int64_t ResponseCode = 0;
  bool IsError = false;

  DownloadResponse(std::shared_ptr<T> d, const platform::HttpResponse& uwr)
      : Data(std::move(d)),
        Error(uwr.error),
        ResponseCode(uwr.status),
        IsError(WebRequestExt::HasErrors(uwr, true)) {
    if (IsError && Error.empty()) Error = "HTTP status " + std::to_string(uwr.status);
  }

  // A failure decided before or after the transfer (a bad name, a body that is not the record).
  static DownloadResponse Failure(std::string error, std::int64_t responseCode = 0) {
    DownloadResponse r;
    r.Error = std::move(error);
    r.ResponseCode = responseCode;
    r.IsError = true;
    return r;
  }

 private:
  DownloadResponse() = default;
};

}  // namespace Kibero
