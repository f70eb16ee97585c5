/*
 * Decides whether a response counts as failed, and percent-encodes names for use in URLs, with
 * EscapePath passing each segment it keeps to EscapeSegment.
 */
#include "content/WebRequestExt.h"

#include <fmt/format.h>

namespace Kibero {

bool WebRequestExt::HasErrors(const platform::HttpResponse& uwr, bool checkStatusCode) {
  using platform::HttpResult;
  if (checkStatusCode && uwr.status != 200) return true;
  // every kind but success fails: connection, protocol and data-processing errors, time-outs, stalls
  return uwr.result != HttpResult::Success;
}

std::string WebRequestExt::EscapeSegment(std::string_view segment) {
  std::string out;
  out.reserve(segment.size());
  for (char ch : segment) {
    // Where char is signed, a byte above 127 would be negative and not format as two hex digits.
    // Each UTF-8 byte is escaped separately.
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
  // Each round handles one segment; start ends at size + 1, which stops the loop. For example,
  // "a//../b c" gives "a/b%20c".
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

}  // namespace Kibero
