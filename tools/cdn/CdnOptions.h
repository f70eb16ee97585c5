#pragma once
// What peeklet-cdn serves and how: the folder and address, its limits against slow or hostile
// clients, and the faults it can play for tests and demos.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace peeklet::cdn {

struct CdnOptions {
  std::filesystem::path root = "cdn";
  std::string host = "127.0.0.1";
  int port = 8787;  // 0: any free port
  double latencySeconds = 0;
  double failFraction = 0;  // 0..1 of requests answered with 503
  bool quiet = false;
  // Origins of pages allowed to read the answers (the browser build served from another address);
  // "*" allows any. The answer to a request from one of them carries Access-Control-Allow-Origin.
  std::vector<std::string> allowOrigins = {};
  // Whether --host may name an address other than loopback (a phone on the same network).
  bool lan = false;

  // The Access-Control-Allow-Origin value for a request from origin; empty when none is sent.
  std::string AllowedOrigin(std::string_view origin) const;

  // Limits: connections waiting in the kernel, threads that send answers, how long a client may
  // take to send its request head and to take each part of an answer.
  int backlog = 1024;
  int workers = 32;
  int maxPendingConnections = 1024;  // connections still sending their head
  double headTimeoutSeconds = 10;
  double ioTimeoutSeconds = 10;
  std::size_t maxRequestLine = 8 * 1024;
  std::size_t maxHeadBytes = 32 * 1024;

  // Faults by path pattern (shell globs on the decoded request path, "*" crossing "/").
  std::vector<std::string> stallPaths = {};     // headers and half the body, then silence
  double stallSeconds = 60;                     // how long a stalled answer stays open
  std::vector<std::string> truncatePaths = {};  // the full length announced, half the body sent
  std::vector<std::string> garbagePaths = {};   // the full length of bytes that are not the file
  std::vector<std::string> failPaths = {};      // 503
  std::vector<std::pair<std::string, double>> slowPaths = {};  // extra latency for these

  bool Matches(const std::vector<std::string>& patterns, std::string_view path) const;
  double LatencyFor(std::string_view path) const;
};

// Parses the command line (without the program name). nullopt with an error for bad arguments;
// nullopt with an empty error for --help.
std::optional<CdnOptions> ParseArgs(const std::vector<std::string>& args, std::string& error);
extern const char* const kUsage;

}  // namespace peeklet::cdn
