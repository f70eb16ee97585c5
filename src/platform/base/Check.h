#pragma once
// The one check for misuse of the runtime and framework (a missing component, an unknown id, a
// cycle). PEEKLET_CHECK(condition, where, what) is true when condition holds. Otherwise it
// reports "what" (which says what to do instead) about "where" (an object path; only evaluated
// on failure) and is false: in debug builds and tests it aborts; in release it logs the failure
// once per place and object, and the caller goes on without doing the misused thing.
#include <string_view>

namespace platform {

enum class CheckMode { Abort, LogOnce };

// Debug builds start in Abort, release builds in LogOnce; test programs set Abort.
CheckMode GetCheckMode();
void SetCheckMode(CheckMode mode);

// Reports a failed check and returns false.
bool CheckFailed(std::string_view where, std::string_view what, const char* file, int line);

}  // namespace platform

#define PEEKLET_CHECK(condition, where, what) \
  (static_cast<bool>(condition) ? true : ::platform::CheckFailed((where), (what), __FILE__, __LINE__))
