/*
 * Keeps the process-wide check mode and carries out what a failed PEEKLET_CHECK leads to: a logged
 * abort, or a log entry and false for the caller to back out on.
 */
#include "platform/base/Check.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <unordered_set>

#include "platform/base/Log.h"

namespace platform {
namespace {
#ifdef NDEBUG
CheckMode g_mode = CheckMode::LogOnce;
#else
CheckMode g_mode = CheckMode::Abort;
#endif
}  // namespace

CheckMode GetCheckMode() { return g_mode; }
void SetCheckMode(CheckMode mode) { g_mode = mode; }

bool CheckFailed(std::string_view where, std::string_view what, const char* file, int line) {
  std::string text = where.empty() ? std::string(what) : fmt::format("{}: {}", where, what);
  if (g_mode == CheckMode::Abort) {
    Log::Errorf("check failed at {}:{}: {}", file, line, text);
    std::abort();
  }
  static std::unordered_set<std::size_t> reported;
  // The text is part of the key, so one check failing for two objects is logged twice, but repeats
  // for the same object are dropped.
  std::size_t key = std::hash<std::string>{}(fmt::format("{}:{}:{}", file, line, text));
  if (reported.insert(key).second) Log::Errorf("check failed: {}", text);
  return false;
}

}  // namespace platform
