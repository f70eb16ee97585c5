/*
 * Compares, splits, joins and rewrites UTF-8 text. Operations that move or cut characters first
 * break the text into code points with Characters and rebuild it with Concat, so a multi-byte
 * character stays in one piece. Those that work on parts pair Split with Flatten. Searches for a
 * separator, a digit or a single char run over bytes. Every call returns a new value and leaves
 * its input unchanged.
 */
#include "util/StringExt.h"

#include <algorithm>
#include <climits>

#include "util/ListExt.h"
#include "util/MathExtensions.h"
#include "util/Unicode.h"

namespace Kibero {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string StringExt::ToLower(std::string_view str) { return Unicode::ToLower(str); }

std::string StringExt::Trim(std::string_view str) { return std::string(Unicode::Trim(str)); }

// Yields one piece more than there are separators, empty ones included: "a,,b" gives "a", "" and
// "b". Even an empty text gives one empty piece, so the result is never empty; FirstSplit and
// LastSplit rely on that.
std::vector<std::string> StringExt::Split(std::string_view str, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    std::size_t pos = str.find(separator, start);
    if (pos == std::string_view::npos) {
      pieces.emplace_back(str.substr(start));
      return pieces;
    }
    pieces.emplace_back(str.substr(start, pos - start));
    start = pos + 1;
  }
}

std::vector<std::string> StringExt::Characters(std::string_view str) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < str.size();) {
    char32_t cp = 0;
    const std::size_t len = Unicode::Decode(str, i, cp);
    out.emplace_back(str.substr(i, len));
    // Advances by the decoded length, so the loop ends only if Decode reports at least one byte.
    i += len;
  }
  return out;
}

bool StringExt::IsEqual(std::string_view lhs, std::string_view rhs) {
  return Unicode::EqualIgnoringCase(lhs, rhs);
}

// Match and NotEqual ignore letter case, while the other three compare exact bytes. An empty rhs
// satisfies Contain, StartsWith and EndsWith.
bool StringExt::Matches(std::string_view lhs, std::string_view rhs, ComparisonType type) {
  switch (type) {
    case ComparisonType::Match:
      return IsEqual(lhs, rhs);
    case ComparisonType::Contain:
      return lhs.find(rhs) != std::string_view::npos;
    case ComparisonType::StartsWith:
      return lhs.starts_with(rhs);
    case ComparisonType::EndsWith:
      return lhs.ends_with(rhs);
    case ComparisonType::NotEqual:
      return !IsEqual(lhs, rhs);
  }
  return false;
}

std::string StringExt::Standardize(std::string_view str) {
  if (str.empty()) return {};
  return ToLower(Trim(str));
}

bool StringExt::CompareStandard(std::string_view str, std::string_view other) {
  // Standardize of both, without allocating
  return Unicode::EqualIgnoringCase(Unicode::Trim(str), Unicode::Trim(other));
}

// Surrounding white space and letter case are ignored, as in CompareStandard. An empty list gives
// false.
bool StringExt::EqualsMulti(std::string_view str, const std::vector<std::string>& other) {
  return std::any_of(other.begin(), other.end(),
                     [&](const std::string& o) { return CompareStandard(str, o); });
}

std::string StringExt::ToUnderscore(std::string_view str) {
  std::string out(str);
  std::replace(out.begin(), out.end(), ' ', '_');
  return out;
}

std::string StringExt::ToUnderscoreLower(std::string_view str) { return ToLower(ToUnderscore(str)); }

// "new game" with an empty replaceWith becomes "NewGame".
std::string StringExt::Capitalize(std::string_view str, char separator, std::string_view replaceWith) {
  std::vector<std::string> pieces = Split(str, separator);
  for (std::string& p : pieces) p = Unicode::UpperFirst(p);
  return Flatten(pieces, replaceWith);
}

std::string StringExt::Concat(const std::vector<std::string>& str) { return Flatten(str, ""); }

std::string StringExt::Shuffle(std::string_view str) {
  std::vector<std::string> chars = Characters(str);
  ListExt::Shuffle(chars);
  return Concat(chars);
}

// The pieces keep their order and lengths; only the characters within each piece move.
std::string StringExt::SplitAndShuffle(std::string_view str, char separator) {
  std::vector<std::string> pieces = Split(str, separator);
  for (std::string& p : pieces) p = Shuffle(p);
  return Flatten(pieces, std::string(1, separator));
}

std::string StringExt::ReplaceRandom(std::string_view str, int count, char with) {
  std::vector<std::string> chars = Characters(str);
  // There are no more distinct positions than characters, so count is limited before they are
  // drawn.
  count = std::clamp(count, 0, static_cast<int>(chars.size()));
  for (int idx : MathExtensions::GetUniqueRandomValue(0, static_cast<int>(chars.size()), count))
    chars[static_cast<std::size_t>(idx)] = std::string(1, with);
  return Concat(chars);
}

// Counts bytes, so ch should be an ASCII character.
int StringExt::CountChar(std::string_view str, char ch) {
  return static_cast<int>(std::count(str.begin(), str.end(), ch));
}

std::optional<std::string> StringExt::Last(std::string_view str) {
  if (str.empty()) return std::nullopt;
  return Characters(str).back();
}

int StringExt::ExtractNumbers(std::string_view str) {
  long long value = 0;
  bool any = false;
  for (char c : str) {
    if (!IsDigit(c)) continue;
    any = true;
    value = value * 10 + (c - '0');
    // Checking after each digit keeps value within INT_MAX before the next multiplication, so the
    // long long cannot overflow. "a1b23" gives 123, and 2147483648 gives -1.
    if (value > INT_MAX) return -1;
  }
  return any ? static_cast<int>(value) : -1;
}

// Case matters here, and an empty candidate matches every text.
bool StringExt::EndsWithMulti(std::string_view str, const std::vector<std::string>& candidates) {
  return std::any_of(candidates.begin(), candidates.end(),
                     [&](const std::string& c) { return str.ends_with(c); });
}

bool StringExt::ContainsDigit(std::string_view str) { return std::any_of(str.begin(), str.end(), IsDigit); }

std::string StringExt::RemoveDigit(std::string_view str) {
  // A text without digits comes back as it is, outer spaces included; trimming happens only after
  // a removal, so " a1 " becomes "a".
  if (!ContainsDigit(str)) return std::string(str);
  std::string out;
  for (char c : str)
    if (!IsDigit(c)) out += c;
  return Trim(out);
}

std::string StringExt::RemoveNonLetters(std::string_view str) {
  return Trim(Unicode::KeepLettersAndSpaces(str));
}

// Without a separator in the text, this and LastSplit both return all of it. For "a/b/c" split at
// '/', they return "a" and "c".
std::string StringExt::FirstSplit(std::string_view str, char separator) {
  return Split(str, separator).front();
}

std::string StringExt::LastSplit(std::string_view str, char separator) {
  return Split(str, separator).back();
}

std::string StringExt::Flatten(const std::vector<std::string>& strs, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < strs.size(); ++i) {
    if (i > 0) out += separator;
    out += strs[i];
  }
  return out;
}

std::string StringExt::Ellipsis(std::string_view str, int maxLength) {
  std::vector<std::string> chars = Characters(str);
  // A negative maxLength turns cutting off. The dots come on top of maxLength: "abcdef" with 4
  // gives "abcd...", and 0 leaves just the dots.
  if (chars.empty() || maxLength < 0 || static_cast<int>(chars.size()) < maxLength) return std::string(str);
  chars.resize(static_cast<std::size_t>(maxLength));
  return Concat(chars) + "...";
}

char StringExt::GetRandomLetter() {
  static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
  return kLetters[static_cast<std::size_t>(
      MathExtensions::RandomBetween(0, static_cast<int>(kLetters.size())))];
}

std::string StringExt::ReplaceAll(std::string_view str, std::string_view charToReplace,
                                  std::string_view replaceWith) {
  std::string out(str);
  // Runs one pass per target over the result of the pass before, so a later target also replaces
  // text inserted earlier. "ab" with targets "ab" and replacement "xb" becomes "xbb", then
  // "xxbxb". An empty replaceWith deletes the targets.
  for (char target : charToReplace) {
    std::string next;
    for (char c : out) {
      if (c == target)
        next += replaceWith;
      else
        next += c;
    }
    out = std::move(next);
  }
  return out;
}

}  // namespace Kibero
