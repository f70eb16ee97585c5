/*
 * Runs the server from the command line: the parsed options go to a CdnServer, which must bind
 * before Run blocks this thread.
 */
#include <cstdio>

#include "CdnServer.h"

int main(int argc, char** argv) {
  using namespace peeklet::cdn;
  std::string error;
  auto options = ParseArgs(std::vector<std::string>(argv + 1, argv + argc), error);
  // No options and no error text means plain usage output: stdout and exit code 0 instead of
  // stderr and 2.
  if (!options) {
    if (!error.empty()) std::fprintf(stderr, "peeklet-cdn: %s\n", error.c_str());
    std::fputs(kUsage, error.empty() ? stdout : stderr);
    return error.empty() ? 0 : 2;
  }
  CdnServer server(*options, [](const std::string& line) {
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
  });
  if (!server.Bind()) return 1;
  std::fprintf(stdout, "peeklet-cdn: serving %s at %s/\n", options->root.string().c_str(),
               server.Url().c_str());
  std::fflush(stdout);
  server.Run();
  return 0;
}
