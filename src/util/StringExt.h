#pragma once
// String helpers. Texts are UTF-8; character operations work on whole code points; letter case,
// letters and white space follow Unicode (util/Unicode.h). Digits are the ASCII digits.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/ComparisonType.h"

namespace Kibero {

class StringExt {
 public:
  // Same length (in code points) and equal ignoring letter case.
  static bool IsEqual(std::string_view lhs, std::string_view rhs);
  static bool Matches(std::string_view lhs, std::string_view rhs, ComparisonType type);
  // Trimmed and lower-cased.
  static std::string Standardize(std::string_view str);
  // The id comparison: Standardize of both, then exactly equal.
  static bool CompareStandard(std::string_view str, std::string_view other);
  static bool EqualsMulti(std::string_view str, const std::vector<std::string>& other);
  static std::string ToUnderscore(std::string_view str);
  static std::string ToUnderscoreLower(std::string_view str);
  // Splits at separator, upper-cases the first character of each piece, joins with replaceWith.
  static std::string Capitalize(std::string_view str, char separator = ' ',
                                std::string_view replaceWith = " ");
  static std::string Concat(const std::vector<std::string>& str);
  static std::string Shuffle(std::string_view str);
  static std::string SplitAndShuffle(std::string_view str, char separator);
  // count distinct random positions replaced by with (count clamped to [0, length]).
  static std::string ReplaceRandom(std::string_view str, int count, char with);
  static int CountChar(std::string_view str, char ch);
  static bool IsEmpty(std::string_view str) { return str.empty(); }
  // The last character; none for an empty text.
  static std::optional<std::string> Last(std::string_view str);
  // The digits of str, in order, as one number; -1 when there are none (or too many to fit).
  static int ExtractNumbers(std::string_view str);
  static bool EndsWithMulti(std::string_view str, const std::vector<std::string>& candidates);
  static bool ContainsDigit(std::string_view str);
  static std::string RemoveDigit(std::string_view str);
  static std::string RemoveNonLetters(std::string_view str);
  static std::string FirstSplit(std::string_view str, char separator);
  static std::string LastSplit(std::string_view str, char separator);
  static std::string Flatten(const std::vector<std::string>& strs, std::string_view separator);
  // Texts of maxLength characters or more are cut to maxLength and get "...".
  static std::string Ellipsis(std::string_view str, int maxLength);
  static char GetRandomLetter();
  // Every occurrence of each character of charToReplace replaced by replaceWith.
  static std::string ReplaceAll(std::string_view str, std::string_view charToReplace,
                                std::string_view replaceWith);

  // Helpers shared by the operations above.
  static std::string ToLower(std::string_view str);
  static std::string Trim(std::string_view str);
  static std::vector<std::string> Split(std::string_view str, char separator);
  // The code points of a UTF-8 text, each as its own string.
  static std::vector<std::string> Characters(std::string_view str);
};

}  // namespace Kibero
