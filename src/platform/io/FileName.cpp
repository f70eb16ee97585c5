/*
 * Vets names before they become paths: one function refuses a bad name, the other cuts it down to
 * something usable.
 */
#include "platform/io/FileName.h"

namespace platform {
namespace {
// Without the cast, UTF-8 bytes could be negative chars and count as control characters.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }
}  // namespace

bool IsSafeRelativeName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = name.find('/', start);
    std::string_view seg =
        name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Also refuses "a//b" and "a/", whose last segment is empty.
    if (seg.empty() || seg == "." || seg == "..") return false;
    for (char c : seg)
      if (c == '\\' || IsControl(c)) return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

std::string PlainFileName(std::string_view name) {
  std::size_t cut = name.find_last_of("/\\");
  if (cut != std::string_view::npos) name.remove_prefix(cut + 1);
  std::string out;
  for (char c : name)
    if (!IsControl(c)) out.push_back(c);
  // Tested after the filtering, which can itself leave "..".
  if (out == "." || out == "..") out.clear();
  return out;
}

}  // namespace platform
