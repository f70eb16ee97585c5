/*
 * Passes the arguments to Run, then prints the text it collected.
 */
#include <cstdio>

#include "ContentTool.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const auto result = peeklet::content_tool::Run(args);
  // The explicit size keeps embedded null bytes.
  std::fwrite(result.out.data(), 1, result.out.size(), stdout);
  std::fwrite(result.err.data(), 1, result.err.size(), stderr);
  return result.exitCode;
}
