#pragma once
// Names that end up on disk. A relative name is a path of plain segments that cannot leave its
// folder; a plain file name is one segment with no separators or control characters.
#include <string>
#include <string_view>

namespace platform {

// True for "a", "a/b.json": not empty, not absolute, no "." or ".." segments, no backslashes or
// control characters.
bool IsSafeRelativeName(std::string_view name);

// Reduces a name from content (a URL path, "backgrounds/level_01.jpg") to its last segment with
// control characters removed; "", "." and ".." become "".
std::string PlainFileName(std::string_view name);

}  // namespace platform
