#pragma once
// The one place that knows Unicode: UTF-8 code points, letters (with the marks that belong to
// them, such as Thai vowels and Devanagari signs), white space (no-break spaces included) and
// simple case mapping. Tables come from the Unicode character database
// (tools/unicode/generate_tables.py). Texts are UTF-8; a byte that starts no valid sequence is
// read as U+FFFD and kept as it is.
#include <cstddef>
#include <string>
#include <string_view>

namespace Kibero {

class Unicode {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  // Decodes the code point at s[i] into cp; returns the number of bytes it takes (at least 1).
  static std::size_t Decode(std::string_view s, std::size_t i, char32_t& cp);
  static void Append(std::string& out, char32_t cp);
  static std::size_t CountCodePoints(std::string_view s);

  // A letter of any script (general category L).
  static bool IsLetter(char32_t cp);
  // A combining mark (general category M): part of the letter before it.
  static bool IsMark(char32_t cp);
  // Unicode white space: ASCII blanks, next line, no-break spaces, the typographic spaces.
  static bool IsSpace(char32_t cp);
  static char32_t ToLower(char32_t cp);
  static char32_t ToUpper(char32_t cp);

  static std::string ToLower(std::string_view s);
  // Every code point upper-cased; ß (which has no single capital) becomes "SS".
  static std::string ToUpper(std::string_view s);
  // The first code point upper-cased, the rest unchanged.
  static std::string UpperFirst(std::string_view s);
  // Without leading and trailing white space.
  static std::string_view Trim(std::string_view s);
  // Only letters (with their marks) and white space kept, in order; nothing trimmed.
  static std::string KeepLettersAndSpaces(std::string_view s);
  // Same number of code points and equal after lower-casing each.
  static bool EqualIgnoringCase(std::string_view a, std::string_view b);
};

}  // namespace Kibero
