/*
 * Walks the arguments once and applies each service option directly to the object that holds the
 * setting, such as Resources, DataFolder or the default HttpClient. A bad value adds an error and
 * the walk goes on, so the other options still take effect. Only the automation flag and the
 * errors go back to the caller.
 */
#include "platform/os/ServiceArguments.h"

#include <cstdlib>
#include <filesystem>

#include "platform/io/DataFolder.h"
#include "platform/net/HttpClient.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/UrlOpener.h"
#include "platform/res/Resources.h"

namespace platform {

ServiceArguments ApplyServiceArguments(std::vector<std::string>& args) {
  ServiceArguments out;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--automation") {
      out.automation = true;
      UrlOpener::SetRecordOnly(true);  // a script is driving: links are recorded, no browser opens
      continue;
    }
    if (a != "--assets" && a != "--data-dir" && a != "--platform" && a != "--http-stall") {
      rest.push_back(a);
      continue;
    }
    if (i + 1 >= args.size()) {
      out.errors.push_back(a + " needs a value");
      continue;
    }
    // The next argument is the value whatever it looks like: "--assets --automation" takes
    // "--automation" as the folder.
    const std::string& v = args[++i];
    std::error_code ec;
    if (a == "--assets") {
      if (!std::filesystem::is_directory(v, ec))
        out.errors.push_back("--assets " + v + " is not a folder");
      else
        Resources::SetRoot(std::filesystem::absolute(v, ec));
    } else if (a == "--data-dir") {
      // Unlike --assets, this folder need not exist yet.
      DataFolder::SetPath(std::filesystem::absolute(v, ec));
    } else if (a == "--http-stall") {
      char* end = nullptr;
      const float seconds = std::strtof(v.c_str(), &end);
      // "5s" leaves end on the s and is refused; the negated range also turns away NaN, which
      // fails every comparison.
      if (v.empty() || *end != '\0' || !(seconds > 0 && seconds <= 600)) {
        out.errors.push_back("bad --http-stall " + v + " (seconds, above 0 and at most 600)");
      } else {
        // Starts from the current limits so that only the stall limit changes.
        HttpLimits limits = HttpClient::Default().Limits();
        limits.stallSeconds = seconds;
        HttpClient::Default().SetLimits(limits);
      }
    } else if (auto p = PlatformInfo::ParsePlatform(v)) {
      PlatformInfo::Get().platform = *p;
    } else {
      out.errors.push_back("bad --platform " + v + " (desktop, android, ios or web)");
    }
  }
  // Replaced only after the loop, since a and v refer to strings inside args.
  args = std::move(rest);
  return out;
}

}  // namespace platform
