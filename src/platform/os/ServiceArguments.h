#pragma once
// Command-line options of the runtime's services, taken out of the arguments the app did not
// recognise: --assets DIR (built-in resources), --data-dir DIR (persistent data folder),
// --platform desktop|android|ios (pretend to run there), --automation (JSON commands on stdin),
// --http-stall SECONDS (the HTTP client's stall limit, for trying a bad network quickly).
#include <string>
#include <vector>

namespace platform {

struct ServiceArguments {
  bool automation = false;
  std::vector<std::string> errors;
};

// Applies the options it finds and removes them (with their values) from args.
ServiceArguments ApplyServiceArguments(std::vector<std::string>& args);

}  // namespace platform
