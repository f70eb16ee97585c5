#pragma once
// The head of one HTTP/1.x request as the content server reads it: the request line and the
// header lines, within fixed limits.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace peeklet::cdn {

struct RequestHead {
  std::string method;
  std::string path;    // percent-decoded, without the query
  std::string origin;  // the Origin header (a page on another origin), empty without one
};

// What the bytes received so far amount to.
enum class HeadState { Incomplete, Complete, LineTooLong, HeadersTooLarge, Malformed };

struct HeadLimits {
  std::size_t maxRequestLine = 8 * 1024;
  std::size_t maxHeadBytes = 32 * 1024;  // request line and headers together
};

// Looks at the bytes of a connection so far: the head ends at the first empty line.
HeadState ScanHead(std::string_view received, const HeadLimits& limits);
// Parses a complete head; nullopt when the request line is not "METHOD TARGET HTTP/1.x".
std::optional<RequestHead> ParseHead(std::string_view head);
// %XX sequences decoded; nullopt for a broken one.
std::optional<std::string> PercentDecode(std::string_view s);

}  // namespace peeklet::cdn
