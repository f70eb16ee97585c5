/*
 * Runs the StringExt helpers over tables of inputs and expected results. Helpers with a fixed
 * result are compared with exact strings. The random ones cannot be, so their checks look at what
 * holds for any outcome: the same characters, the same length, a known number of replacements. The
 * last table sends one text per script through several helpers, and its standardized column serves
 * both as an expected result and as the input of the next calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "util/StringExt.h"

using namespace Kibero;

namespace {

// IsEqual ignores case but not blanks at the ends, while CompareStandard ignores both. The two
// expected columns therefore differ where padding is the only difference: "  Word\t" and "word"
// give false, then true.
TEST(StringExtTest, IdComparisons) {
  struct Case {
    const char* a;
    const char* b;
    bool isEqual, compareStandard;
  } cases[] = {
      {"Bonus", "bonus", true, true},
      {"bonus", "bonus ", false, true},  // lengths differ; trimmed they are the same
      {"  Word\t", "word", false, true},
      {"word", "words", false, false},
      {"", "", true, true},
      {"", " ", false, true},
  };
  for (const Case& c : cases) {
    // The inputs are printed in quotes because some differ only by blanks, which would not show in
    // a bare message.
    EXPECT_EQ(StringExt::IsEqual(c.a, c.b), c.isEqual) << "'" << c.a << "' '" << c.b << "'";
    EXPECT_EQ(StringExt::CompareStandard(c.a, c.b), c.compareStandard) << "'" << c.a << "' '" << c.b << "'";
  }
  // The leading blank and the capital are both ignored, so the list is searched by the rule of
  // CompareStandard, not of IsEqual.
  EXPECT_TRUE(StringExt::EqualsMulti(" Picture", {"word", "picture"}));
  EXPECT_FALSE(StringExt::EqualsMulti("bonus", {"word", "picture"}));
}

// Match and NotEqual ignore case, the three partial comparisons do not: "Apple" matches "apple",
// yet "pineApple" does not contain it. lhs is the text searched and rhs the part looked for.
TEST(StringExtTest, MatchesByComparisonType) {
  struct Case {
    const char* lhs;
    const char* rhs;
    ComparisonType type;
    bool expected;
  } cases[] = {
      {"Apple", "apple", ComparisonType::Match, true},
      {"Apple", "apple", ComparisonType::NotEqual, false},
      {"pineapple", "apple", ComparisonType::Contain, true},
      {"pineApple", "apple", ComparisonType::Contain, false},
      {"apple", "AP", ComparisonType::StartsWith, false},  // case-sensitive
      {"apple", "ap", ComparisonType::StartsWith, true},
      {"apple", "le", ComparisonType::EndsWith, true},
      {"apple", "LE", ComparisonType::EndsWith, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StringExt::Matches(c.lhs, c.rhs, c.type), c.expected) << c.lhs << " " << c.rhs;
}

// Rows worth tracing: RemoveDigit turns "level 12 " into "level", trimming what is left, but
// returns a text without digits with its blanks intact. ReplaceAll treats its second argument as a
// set of characters and puts the whole third argument in place of each, so '-' and '_' both become
// two spaces.
TEST(StringExtTest, Transformations) {
  struct Case {
    // The helpers run while the array is being built; the loop below only compares the stored
    // strings.
    std::string got, expected;
  } cases[] = {
      {StringExt::Capitalize("red apple"), "Red Apple"},
      {StringExt::Capitalize("big RED"), "Big RED"},
      {StringExt::Capitalize("a__b", '_', "-"), "A--B"},  // empty pieces count
      {StringExt::Standardize("  MiXed "), "mixed"},
      {StringExt::ToUnderscore("big red apple"), "big_red_apple"},
      {StringExt::ToUnderscoreLower("Big Red"), "big_red"},
      {StringExt::Concat({"a", "b", "c"}), "abc"},
      {StringExt::Flatten({"a", "b", "c"}, ", "), "a, b, c"},
      {StringExt::Flatten({}, ", "), ""},
      {StringExt::Ellipsis("apple", 5), "apple..."},
      {StringExt::Ellipsis("pear", 5), "pear"},
      {StringExt::Ellipsis("bananas", 3), "ban..."},
      {StringExt::Ellipsis("", 0), ""},
      {StringExt::Ellipsis("çaféé", 4), "çafé..."},  // characters, not bytes
      {StringExt::RemoveDigit("level 12 "), "level"},
      {StringExt::RemoveDigit(" no digits "), " no digits "},
      {StringExt::RemoveNonLetters(" a-b c!1 "), "ab c"},
      {StringExt::FirstSplit("a/b/c", '/'), "a"},
      {StringExt::LastSplit("a/b/", '/'), ""},
      {StringExt::ReplaceAll("a-b_c", "-_", "  "), "a  b  c"},
      {StringExt::Last("tree").value_or("none"), "e"},
      {StringExt::Last("").value_or("none"), "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

// ExtractNumbers joins the digits wherever they stand, so "a1b2c3" gives 123 and "007" gives 7.
// Since -1 stands for no digits as well as for a number that does not fit, ContainsDigit has its
// own column: the last row has digits and still yields -1.
TEST(StringExtTest, NumbersAndCounts) {
  struct Case {
    const char* text;
    int numbers;
    bool hasDigit;
  } cases[] = {{"a1b2c3", 123, true},
               {"none", -1, false},
               {"", -1, false},
               {"lvl 007", 7, true},
               {"99999999999", -1, true}};  // too large for 32 bits: no number
  for (const Case& c : cases) {
    EXPECT_EQ(StringExt::ExtractNumbers(c.text), c.numbers) << c.text;
    EXPECT_EQ(StringExt::ContainsDigit(c.text), c.hasDigit) << c.text;
  }
  EXPECT_EQ(StringExt::CountChar("banana", 'a'), 3);
  EXPECT_TRUE(StringExt::EndsWithMulti("photo.png", {".jpg", ".png"}));
  EXPECT_FALSE(StringExt::EndsWithMulti("photo.gif", {".jpg", ".png"}));
}

// Two strings hold the same characters equally often exactly when their sorted forms are equal.
// The sort works on bytes, so use it for ASCII text only.
std::string Sorted(std::string s) {
  std::sort(s.begin(), s.end());
  return s;
}

TEST(StringExtTest, RandomOperationsKeepTheirCharacters) {
  // One draw could pass by luck, so the random helpers are tried repeatedly.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(Sorted(StringExt::Shuffle("abcdefg")), "abcdefg");
    // Each piece is shuffled within itself and the separator stays where it was: index 3 is still
    // the blank and the first three characters are still a, b and c in some order.
    std::string pieces = StringExt::SplitAndShuffle("abc def", ' ');
    EXPECT_EQ(pieces.size(), 7u);
    EXPECT_EQ(pieces[3], ' ');
    EXPECT_EQ(Sorted(pieces.substr(0, 3)), "abc");
    std::string replaced = StringExt::ReplaceRandom("abcdef", 3, '_');
    EXPECT_EQ(StringExt::CountChar(replaced, '_'), 3);  // distinct positions
    // The count is capped at the length: ten asked of three characters replaces three.
    EXPECT_EQ(StringExt::CountChar(StringExt::ReplaceRandom("abc", 10, '_'), '_'), 3);
    EXPECT_EQ(StringExt::ReplaceRandom("abc", -1, '_'), "abc");
    char letter = StringExt::GetRandomLetter();
    EXPECT_TRUE(letter >= 'a' && letter <= 'z');
  }
  // These three letters take two bytes each in UTF-8, so a shuffle by bytes could part the halves
  // of a letter.
  EXPECT_EQ(StringExt::Characters(StringExt::Shuffle("éàü")).size(), 3u);  // code points survive
}

}  // namespace

namespace {

// The text helpers across scripts: trimming and lower-casing, letters kept, the first letter
// raised, and comparison ignoring case.
TEST(StringExtTest, TextHelpersAcrossScripts) {
  struct Case {
    const char* name;
    const char* text;
    const char* standardized;  // Standardize
    const char* letters;       // RemoveNonLetters
    const char* capitalized;   // Capitalize of the standardized text
    // May differ from standardized in case only, because IsEqual does not trim.
    const char* sameIgnoringCase;
  } cases[] = {
      {"ASCII", "  Red Apple 2! ", "red apple 2!", "Red Apple", "Red Apple 2!", "RED APPLE 2!"},
      {"accented Latin", " ÉCOLE d'été ", "école d'été", "ÉCOLE dété", "École D'été", "École D'ÉTÉ"},
      {"Greek", "ΑΘΗΝΑ, Ελλάδα", "αθηνα, ελλάδα", "ΑΘΗΝΑ Ελλάδα", "Αθηνα, Ελλάδα", "αθηνα, ΕΛΛΆΔΑ"},
      {"Cyrillic", "Ёжик-2 в тумане", "ёжик-2 в тумане", "Ёжик в тумане", "Ёжик-2 В Тумане",
       "ЁЖИК-2 В ТУМАНЕ"},
      {"Thai, with its vowel and tone marks", "ช้าง 3 ตัว!", "ช้าง 3 ตัว!", "ช้าง  ตัว", "ช้าง 3 ตัว!", "ช้าง 3 ตัว!"},
      {"Ethiopic", "አንበሳ።", "አንበሳ።", "አንበሳ", "አንበሳ።", "አንበሳ።"},
      {"CJK", "熊猫！ 123", "熊猫！ 123", "熊猫", "熊猫！ 123", "熊猫！ 123"},
      {"emoji", "🧸 teddy bear", "🧸 teddy bear", "teddy bear", "🧸 Teddy Bear", "🧸 TEDDY BEAR"},
      {"no-break spaces", "\u00A0Ice\u00A0Pack\u202F", "ice\u00A0pack", "Ice\u00A0Pack", "Ice\u00A0pack",
       "ICE\u00A0PACK"},
      {"curly quotes and guillemets", "“Teddy’s” «ball»", "“teddy’s” «ball»", "Teddys ball",
       "“teddy’s” «ball»", "“TEDDY’S” «BALL»"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StringExt::Standardize(c.text), c.standardized);
    // Combining marks stay with their letters and blanks inside the text are kept, so taking the 3
    // out of the Thai row leaves two blanks in a row.
    EXPECT_EQ(StringExt::RemoveNonLetters(c.text), c.letters);
    // Words are split at the plain space only, which is why "pack" after a no-break space stays
    // lower-case. A word that begins with a quotation mark is unchanged too, since its first
    // character has no capital.
    EXPECT_EQ(StringExt::Capitalize(c.standardized), c.capitalized);
    EXPECT_TRUE(StringExt::IsEqual(c.standardized, c.sameIgnoringCase));
    EXPECT_TRUE(StringExt::CompareStandard(c.text, c.sameIgnoringCase));
    EXPECT_FALSE(StringExt::IsEqual(c.text, std::string(c.text) + "x"));
  }
  // length counts code points, not bytes: É and é take the same room
  EXPECT_TRUE(StringExt::IsEqual("ÉTÉ", "été"));
  // Five characters in ten bytes: the limit of 4 keeps four whole letters.
  EXPECT_EQ(StringExt::Ellipsis("ёжики", 4), "ёжик...");
  // The tone mark is a code point of its own, although it is drawn above the consonant.
  EXPECT_EQ(StringExt::Characters("ช้าง").size(), 4u);
}

}  // namespace
