/*
 * Decodes and encodes UTF-8 and answers letter, mark, space and case questions, using fixed rules
 * for ASCII and, for the rest, mostly binary searches in sorted tables. The text functions walk
 * their input with Decode, which reports a malformed byte as kReplacement with length 1. A real
 * U+FFFD has length 3, and that difference lets the case functions copy malformed bytes through
 * unchanged. There is no shared mutable state.
 */
#include "util/Unicode.h"

#include <algorithm>

namespace Kibero {

namespace {

// Both ends are inclusive. Tables must be sorted by lo without overlaps, or the binary search
// picks the wrong range.
struct CodeRange {
  char32_t lo, hi;
};
// Every stride-th code point from lo to hi maps to itself plus delta. A run 0x100 to 0x12E with
// stride 2 and delta 1 would turn 0x100 into 0x101 and leave 0x101 alone.
struct CaseRun {
  char32_t lo, hi;
  int stride, delta;
};

#include "util/UnicodeTables.inc"

template <std::size_t N>
bool InRanges(const CodeRange (&table)[N], char32_t cp) {
  // Finds the first range starting after cp, so the one before it is the only range that can hold
  // cp.
  auto it = std::upper_bound(std::begin(table), std::end(table), cp,
                             [](char32_t c, const CodeRange& r) { return c < r.lo; });
  return it != std::begin(table) && cp <= std::prev(it)->hi;
}

template <std::size_t N>
char32_t MapCase(const CaseRun (&table)[N], char32_t cp) {
  auto it = std::upper_bound(std::begin(table), std::end(table), cp,
                             [](char32_t c, const CaseRun& r) { return c < r.lo; });
  if (it == std::begin(table)) return cp;
  const CaseRun& run = *std::prev(it);
  if (cp > run.hi || (cp - run.lo) % static_cast<char32_t>(run.stride) != 0) return cp;
  // The sum is done in signed arithmetic because delta can be negative.
  return static_cast<char32_t>(static_cast<int>(cp) + run.delta);
}

}  // namespace

// The index must be below s.size(). E2 82 AC gives 0x2, then 0x82, then 0x20AC, and returns 3.
std::size_t Unicode::Decode(std::string_view s, std::size_t i, char32_t& cp) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    cp = b;
    return 1;
  }
  const std::size_t len = (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  // Covers a stray continuation byte, an impossible lead byte and a sequence cut off by the end of
  // the text. Returning 1 lets the caller resume at the very next byte.
  if (len == 0 || i + len > s.size()) {
    cp = kReplacement;
    return 1;
  }
  char32_t v = len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  for (std::size_t k = 1; k < len; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) {
      cp = kReplacement;
      return 1;
    }
    v = (v << 6) | (c & 0x3F);
  }
  // The smallest value that needs each length, indexed by length. It rejects overlong forms: C0 80
  // decodes to 0, below 0x80. Surrogates and values above 0x10FFFF are refused as well.
  static constexpr char32_t kMinForLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid = v >= kMinForLength[len] && v <= 0x10FFFF && (v < 0xD800 || v > 0xDFFF);
  cp = valid ? v : kReplacement;
  return valid ? len : 1;
}

// Expects a valid code point; the value is not checked here.
void Unicode::Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::size_t Unicode::CountCodePoints(std::string_view s) {
  std::size_t n = 0;
  char32_t cp = 0;
  // Each malformed byte counts as one code point.
  for (std::size_t i = 0; i < s.size(); ++n) i += Decode(s, i, cp);
  return n;
}

bool Unicode::IsLetter(char32_t cp) {
  if (cp < 0x80) return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
  return InRanges(kLetterRanges, cp);
}

// No combining mark lies below U+0300, so common Latin text skips the search.
bool Unicode::IsMark(char32_t cp) { return cp >= 0x300 && InRanges(kMarkRanges, cp); }

bool Unicode::IsSpace(char32_t cp) {
  return cp == ' ' || (cp >= '\t' && cp <= '\r') || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
         (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
         cp == 0x3000;
}

char32_t Unicode::ToLower(char32_t cp) {
  if (cp < 0x80) return cp >= 'A' && cp <= 'Z' ? cp + ('a' - 'A') : cp;
  return MapCase(kToLowerRuns, cp);
}

char32_t Unicode::ToUpper(char32_t cp) {
  if (cp < 0x80) return cp >= 'a' && cp <= 'z' ? cp - ('a' - 'A') : cp;
  return MapCase(kToUpperRuns, cp);
}

namespace {

// s with each code point appended by map(out, cp); bytes that are not UTF-8 are kept as they are.
template <typename Map>
std::string MapCodePoints(std::string_view s, Map map) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    char32_t cp = 0;
    const std::size_t len = Unicode::Decode(s, i, cp);
    // Appending cp here would replace the original byte with the three bytes of U+FFFD.
    if (cp == Unicode::kReplacement && len == 1)
      out += s[i];
    else
      map(out, cp);
    i += len;
  }
  return out;
}

}  // namespace

std::string Unicode::ToLower(std::string_view s) {
  return MapCodePoints(s, [](std::string& out, char32_t cp) { Append(out, ToLower(cp)); });
}

std::string Unicode::ToUpper(std::string_view s) {
  return MapCodePoints(s, [](std::string& out, char32_t cp) {
    // One code point becomes two letters, which the single code point overload cannot return.
    // UpperFirst uses that overload, so this rule does not apply there.
    if (cp == 0x00DF)
      out += "SS";
    else
      Append(out, ToUpper(cp));
  });
}

std::string Unicode::UpperFirst(std::string_view s) {
  if (s.empty()) return {};
  char32_t cp = 0;
  const std::size_t len = Decode(s, 0, cp);
  std::string out;
  if (cp == kReplacement && len == 1)
    out += s[0];
  else
    Append(out, ToUpper(cp));
  out.append(s.substr(len));
  return out;
}

// The result is a view into s, so the underlying text must outlive it.
std::string_view Unicode::Trim(std::string_view s) {
  std::size_t begin = 0;
  while (begin < s.size()) {
    const auto c = static_cast<unsigned char>(s[begin]);
    if (c < 0x80 && !IsSpace(c)) break;
    char32_t cp = 0;
    const std::size_t len = Decode(s, begin, cp);
    if (!IsSpace(cp)) break;
    begin += len;
  }
  std::size_t end = s.size();
  while (end > begin) {
    const auto c = static_cast<unsigned char>(s[end - 1]);
    if (c < 0x80 && !IsSpace(c)) break;
    std::size_t start = end - 1;  // back to the first byte of the last code point
    while (start > begin && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80 && end - start < 4) --start;
    char32_t cp = 0;
    // Stepping back may land on a byte that does not start a sequence ending exactly at end. The
    // length check then stops trimming, so malformed bytes are not cut.
    if (Decode(s, start, cp) != end - start || !IsSpace(cp)) break;
    end = start;
  }
  return s.substr(begin, end - begin);
}

std::string Unicode::KeepLettersAndSpaces(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    char32_t cp = 0;
    const std::size_t len = Decode(s, i, cp);
    // Malformed bytes are dropped here, because U+FFFD is neither letter, mark nor space. "A1 b!"
    // becomes "A b".
    if (IsLetter(cp) || IsMark(cp) || IsSpace(cp)) out.append(s.substr(i, len));
    i += len;
  }
  return out;
}

bool Unicode::EqualIgnoringCase(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[j]);
    if ((ca | cb) < 0x80) {  // both ASCII
      if (ToLower(char32_t{ca}) != ToLower(char32_t{cb})) return false;
      ++i;
      ++j;
      continue;
    }
    char32_t x = 0, y = 0;
    // The two positions advance separately, since both cases of a letter can differ in byte
    // length: U+023A takes two bytes, its lower case U+2C65 three. Comparing sizes up front would
    // therefore be wrong.
    const std::size_t lx = Decode(a, i, x), ly = Decode(b, j, y);
    if (x == kReplacement && lx == 1 && y == kReplacement && ly == 1) {
      if (a[i] != b[j]) return false;  // bytes that are not UTF-8 compare as they are
    } else if (ToLower(x) != ToLower(y)) {
      return false;
    }
    i += lx;
    j += ly;
  }
  // Both texts must be used up, so "ab" does not equal "abc".
  return i == a.size() && j == b.size();
}

}  // namespace Kibero
