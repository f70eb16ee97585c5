/*
 * Turns the raw bytes of a connection into a method, a decoded path and an origin, in two stages
 * that share no state. ScanHead looks for the line and head boundaries and applies the size
 * limits, so it can run again as more bytes arrive. ParseHead then takes the complete head apart;
 * a broken escape found by PercentDecode fails the whole parse.
 */
#include "RequestHead.h"

#include <cctype>

namespace peeklet::cdn {

HeadState ScanHead(std::string_view received, const HeadLimits& limits) {
  const auto lineEnd = received.find("\r\n");
  if (lineEnd == std::string_view::npos) {
    return received.size() > limits.maxRequestLine ? HeadState::LineTooLong : HeadState::Incomplete;
  }
  if (lineEnd > limits.maxRequestLine) return HeadState::LineTooLong;
  const auto end = received.find("\r\n\r\n");
  if (end == std::string_view::npos)
    return received.size() > limits.maxHeadBytes ? HeadState::HeadersTooLarge : HeadState::Incomplete;
  // The 4 bytes of the closing blank line count too: with a limit of 32768, an end of 32764 passes
  // and 32765 does not.
  if (end + 4 > limits.maxHeadBytes) return HeadState::HeadersTooLarge;
  return HeadState::Complete;
}

std::optional<std::string> PercentDecode(std::string_view s) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out.push_back(s[i]);
      continue;
    }
    // Both digits must be there: "%4" has size 2, so 0 + 2 >= 2 fails it, while "%41" goes on to 4
    // * 16 + 1 = 65, 'A'.
    if (i + 2 >= s.size()) return std::nullopt;
    const int hi = hex(s[i + 1]), lo = hex(s[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<char>(hi * 16 + lo));
    i += 2;
  }
  return out;
}

std::optional<RequestHead> ParseHead(std::string_view head) {
  const std::string_view line = head.substr(0, head.find("\r\n"));
  const auto sp1 = line.find(' ');
  // Without a first space, sp1 + 1 would wrap to 0 and search from the start of the line.
  const auto sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
  if (sp1 == std::string_view::npos || sp2 == std::string_view::npos || sp1 == 0) return std::nullopt;
  const std::string_view version = line.substr(sp2 + 1);
  if (version != "HTTP/1.1" && version != "HTTP/1.0") return std::nullopt;
  std::string_view target = line.substr(sp1 + 1, sp2 - sp1 - 1);
  if (target.empty() || target[0] != '/') return std::nullopt;
  // Cut before decoding, so an escaped question mark stays in the path: "/a%3Fb?x=1" gives "/a?b".
  target = target.substr(0, target.find_first_of("?#"));
  auto path = PercentDecode(target);
  if (!path) return std::nullopt;
  RequestHead result{std::string(line.substr(0, sp1)), std::move(*path), {}};
  // header lines: only Origin is read
  for (std::size_t at = head.find("\r\n"); at != std::string_view::npos;) {
    const std::size_t start = at + 2;
    const std::size_t end = head.find("\r\n", start);
    const std::string_view h = head.substr(start, end == std::string_view::npos ? end : end - start);
    at = end;
    const auto colon = h.find(':');
    // Six is the length of "origin"; a line without a colon gives npos and is skipped here as
    // well.
    if (colon != 6) continue;
    std::string name(h.substr(0, colon));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name != "origin") continue;
    std::string_view v = h.substr(colon + 1);
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
    // A repeated header overwrites the earlier value.
    result.origin = std::string(v);
  }
  return result;
}

}  // namespace peeklet::cdn
