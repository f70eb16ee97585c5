/*
 * Turns the command line into a CdnOptions and answers the questions the server asks of it for
 * each request: how long to wait, which fault patterns match and which origin to allow. ParseArgs
 * walks the arguments once, checks each value as it takes it and stops at the first error. The
 * rule that joins --host and --lan is checked after the walk. The lookups are const and only read
 * the lists, so several threads can use one object as long as nobody changes it.
 */
#include "CdnOptions.h"

#include <fnmatch.h>

#include <cmath>
#include <cstdlib>

namespace peeklet::cdn {

const char* const kUsage =
    "usage: peeklet-cdn [--root DIR] [--host ADDR] [--port N] [--latency SECONDS] [--fail FRACTION]\n"
    "                   [--slow GLOB SECONDS] [--stall GLOB] [--truncate GLOB] [--garbage GLOB]\n"
    "                   [--fail-path GLOB] [--workers N] [--allow-origin ORIGIN] [--lan] [--quiet]\n"
    "  serves DIR (default cdn/) at http://127.0.0.1:8787/; --port 0 takes any free port;\n"
    "  --latency holds every answer back; --fail answers that fraction of requests (0..1) with 503;\n"
    "  for paths matching GLOB: --slow adds latency, --stall sends half the body and then nothing,\n"
    "  --truncate announces the whole body and sends half, --garbage sends bytes that are not the\n"
    "  file, --fail-path answers 503. --allow-origin lets a page on ORIGIN (\"http://host:port\", or\n"
    "  \"*\") read the answers (the browser build); --lan lets --host name an address other than\n"
    "  loopback, for a phone on the same network. A development server: production serves cdn/ from\n"
    "  any static web server or CDN.\n";

namespace {

// The whole text must be a number: "80x" leaves end at the x and fails. Empty text needs its own
// test, since strtod then stops at the terminating zero too. "inf" and "nan" parse but are not
// finite. Exponents are accepted, so "8e3" is a valid port 8000.
bool ParseNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0' && std::isfinite(out);
}

// Compares the spelling only and looks nothing up, so another name for the same machine does not
// count as loopback.
bool IsLoopback(const std::string& host) {
  return host == "127.0.0.1" || host == "localhost" || host == "::1";
}

}  // namespace

bool CdnOptions::Matches(const std::vector<std::string>& patterns, std::string_view path) const {
  // fnmatch needs a terminated string, which a string_view does not promise.
  const std::string p(path);
  for (const auto& glob : patterns) {
    if (::fnmatch(glob.c_str(), p.c_str(), 0) == 0) return true;
  }
  return false;
}

// The first match in list order decides, so an exact entry placed before "*" is returned as
// itself. A request without an origin can match only "*".
std::string CdnOptions::AllowedOrigin(std::string_view origin) const {
  for (const auto& allowed : allowOrigins) {
    if (allowed == "*") return "*";
    if (!origin.empty() && allowed == origin) return allowed;
  }
  return {};
}

// Matching patterns add up: with a base of 0.5 seconds, a path that matches one pattern of 1
// second and another of 2 waits 3.5 seconds.
double CdnOptions::LatencyFor(std::string_view path) const {
  double extra = 0;
  const std::string p(path);
  for (const auto& [glob, seconds] : slowPaths) {
    if (::fnmatch(glob.c_str(), p.c_str(), 0) == 0) extra += seconds;
  }
  return latencySeconds + extra;
}

std::optional<CdnOptions> ParseArgs(const std::vector<std::string>& args, std::string& error) {
  CdnOptions o;
  error.clear();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Help counts only where an option is expected: in "--root --help" the second word is taken as
    // the folder name.
    if (a == "--help" || a == "-h") return std::nullopt;
    if (a == "--quiet") {
      o.quiet = true;
      continue;
    }
    if (a == "--lan") {
      o.lan = true;
      continue;
    }
    // The options without a value are handled above, so whatever gets here needs one. An unknown
    // option in last place is therefore reported as lacking a value.
    if (i + 1 >= args.size()) {
      error = a.rfind("--", 0) == 0 ? a + " needs a value" : "unexpected argument '" + a + "'";
      return std::nullopt;
    }
    const std::string& v = args[++i];
    double n = 0;
    if (a == "--root") {
      o.root = v;
    } else if (a == "--host") {
      o.host = v;
    } else if (a == "--port") {
      // The range is checked before the cast to int, and the floor comparison turns away values
      // such as 80.5.
      if (!ParseNumber(v, n) || n < 0 || n > 65535 || n != std::floor(n)) {
        error = "--port needs a whole number from 0 to 65535";
        return std::nullopt;
      }
      o.port = static_cast<int>(n);
    } else if (a == "--latency") {
      if (!ParseNumber(v, n) || n < 0 || n > 600) {
        error = "--latency needs seconds from 0 to 600";
        return std::nullopt;
      }
      o.latencySeconds = n;
    } else if (a == "--fail") {
      if (!ParseNumber(v, n) || n < 0 || n > 1) {
        error = "--fail needs a fraction from 0 to 1";
        return std::nullopt;
      }
      o.failFraction = n;
    } else if (a == "--workers") {
      if (!ParseNumber(v, n) || n < 1 || n > 1024 || n != std::floor(n)) {
        error = "--workers needs a whole number from 1 to 1024";
        return std::nullopt;
      }
      o.workers = static_cast<int>(n);
    } else if (a == "--slow") {
      // This option takes two values: v is the pattern and the next argument the seconds, hence
      // the second step of i below.
      if (i + 1 >= args.size() || !ParseNumber(args[i + 1], n) || n < 0 || n > 600) {
        error = "--slow needs a pattern and seconds from 0 to 600";
        return std::nullopt;
      }
      o.slowPaths.emplace_back(v, n);
      ++i;
    } else if (a == "--stall") {
      o.stallPaths.push_back(v);
    } else if (a == "--truncate") {
      o.truncatePaths.push_back(v);
    } else if (a == "--garbage") {
      o.garbagePaths.push_back(v);
    } else if (a == "--fail-path") {
      o.failPaths.push_back(v);
    } else if (a == "--allow-origin") {
      // Only the scheme is checked here. AllowedOrigin later compares the whole text, so the value
      // must be spelled exactly as the browser sends it, without a slash at the end.
      if (v != "*" && v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0) {
        error = "--allow-origin needs \"*\" or an origin like http://127.0.0.1:8080";
        return std::nullopt;
      }
      o.allowOrigins.push_back(v);
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  // Checked after the loop because --lan may come after --host.
  if (!o.lan && !IsLoopback(o.host)) {
    error = "--host must be a loopback address (127.0.0.1, localhost or ::1) unless --lan is given";
    return std::nullopt;
  }
  return o;
}

}  // namespace peeklet::cdn
