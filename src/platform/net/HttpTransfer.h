#pragma once
// What every HttpClient backend keeps of one transfer (curl on the desktop, fetch in the browser);
// each backend derives its own transfer from it.
#include <cstdint>
#include <span>
#include <string>

#include "platform/net/HttpClient.h"

namespace platform {

struct HttpTransfer {
  virtual ~HttpTransfer() = default;

  HttpClient* client = nullptr;  // null once the transfer left its client
  bool picture = false;
  HttpLimits limits;
  HttpResponse response;
  double started = 0;       // seconds on the client's clock
  double lastActivity = 0;  // when the last byte arrived
  bool headerChecked = false;
};

inline std::span<const std::uint8_t> BodyBytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace platform
