/*
 * Judges and logs HTTP transfers and percent-encodes content names for URLs. EscapePath hands each
 * segment it keeps to EscapeSegment, and LogFailure passes its URL through PathOnly. No state is
 * kept, so calls may come in any order.
 */
#include "content/WebRequestExt.h"

#include <fmt/format.h>

#include "platform/base/Log.h"

namespace Kibero {

bool WebRequestExt::HasErrors(const platform::HttpResponse& uwr, bool checkStatusCode) {
  using platform::HttpResult;
  // A completed transfer with status 204 or 404 is a failure only under checkStatusCode.
  if (checkStatusCode && uwr.status != 200) return true;
  // every kind but success fails: connection, protocol and data-processing errors, time-outs, stalls
  return uwr.result != HttpResult::Success;
}

std::string WebRequestExt::EscapeSegment(std::string_view segment) {
  std::string out;
  out.reserve(segment.size());
  for (char ch : segment) {
    // Where char is signed, byte 0xC3 would be negative and not format as "%C3".
    const auto c = static_cast<unsigned char>(ch);
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out.push_back(ch);
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}

std::string WebRequestExt::EscapePath(std::string_view path) {
  std::string out;
  // Empty segments are dropped, so "a//../b c" gives "a/b%20c". The final step sets start past the
  // size, which ends the loop.
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    const std::string_view segment = path.substr(start, slash - start);
    if (!segment.empty() && segment != "." && segment != "..") {
      if (!out.empty()) out += '/';
      out += EscapeSegment(segment);
    }
    start = slash + 1;
  }
  return out;
}

std::string WebRequestExt::PathOnly(std::string_view url) {
  const std::size_t end = url.find_first_of("?#");
  std::string_view kept = url.substr(0, end);
  const std::size_t scheme = kept.find("://");
  const std::size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
  const std::size_t hostEnd = std::min(kept.find('/', hostStart), kept.size());
  const std::size_t at = kept.substr(0, hostEnd).rfind('@');
  if (at != std::string_view::npos && at >= hostStart)
    return std::string(kept.substr(0, hostStart)) + std::string(kept.substr(at + 1));
  return std::string(kept);
}

void WebRequestExt::LogFailure(std::string_view url, std::string_view kind, std::string_view text) {
  platform::Log::Warningf("download failed: {} ({}: {})", PathOnly(url), kind, text);
}

std::string WebRequestExt::FailureKind(const platform::HttpResponse& uwr) {
  using platform::HttpResult;
  switch (uwr.result) {
    case HttpResult::ConnectionError:
      return "connection";
    case HttpResult::ProtocolError:
      // A status below 400 does not explain a protocol error, so the number is left out.
      return uwr.status >= 400 ? fmt::format("status {}", uwr.status) : std::string("protocol");
    case HttpResult::DataProcessingError:
      return "body";
    case HttpResult::TimedOut:
      return "timed out";
    case HttpResult::Stalled:
      return "stalled";
    // Reached by Success too, when the caller refuses the status: 204 gives "status 204".
    default:
      return fmt::format("status {}", uwr.status);
  }
}

}  // namespace Kibero
