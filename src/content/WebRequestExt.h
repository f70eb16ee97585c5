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

  // The URL as it may be logged: scheme, host and path; no user info, query or fragment.
  static std::string PathOnly(std::string_view url);
  // The one log line of a failed download: the URL (PathOnly), the kind of failure (the transfer's
  // result, or what was wrong with the body) and the text.
  static void LogFailure(std::string_view url, std::string_view kind, std::string_view text);
  // The kind of a failed transfer: connection, status N, protocol, body, timed out or stalled.
  static std::string FailureKind(const platform::HttpResponse& uwr);
};

}  // namespace Kibero
