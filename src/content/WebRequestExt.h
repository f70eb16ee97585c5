#pragma once
#include <string>
#include <string_view>

#include "platform/net/HttpClient.h"

namespace Kibero {

struct WebRequestExt {
  // A failure: with checkStatusCode, any status other than exactly 200; always a connection,
  // protocol or data-processing error, a time-out or a stall.
  static bool HasErrors(const platform::HttpResponse& uwr, bool checkStatusCode);
  // Percent-encodes everything but unreserved characters (letters, digits, "-._~"), so a name from
  // content stays one path segment of a URL.
  static std::string EscapeSegment(std::string_view segment);
  // A relative path from content ("imgs/x.png"): every segment escaped as above, joined by "/";
  // empty, "." and ".." segments are left out, so the path never climbs above its base.
  static std::string EscapePath(std::string_view path);
};

}  // namespace Kibero
