#include <gtest/gtest.h>

#include <string>

#include "util/StringExt.h"
#include "util/Unicode.h"

using namespace Kibero;

namespace {

// Words are cased by code point: the accented letters of the game's languages keep their marks.
TEST(UnicodeCaseTest, AccentedLatinLettersUpperLowerAndCapitalised) {
  struct Case {
    const char *lower, *upper, *capitalised;
  } cases[] = {
      {"é", "É", "É"},
      {"è", "È", "È"},
      {"ê", "Ê", "Ê"},
      {"ë", "Ë", "Ë"},
      {"à", "À", "À"},
      {"â", "Â", "Â"},
      {"ä", "Ä", "Ä"},
      {"ç", "Ç", "Ç"},
      {"ñ", "Ñ", "Ñ"},
      {"ö", "Ö", "Ö"},
      {"ü", "Ü", "Ü"},
      {"crème", "CRÈME", "Crème"},
      {"éclair au café", "ÉCLAIR AU CAFÉ", "Éclair Au Café"},
      {"straße", "STRASSE", "Straße"},  // ß has no single capital
      {"pingüino", "PINGÜINO", "Pingüino"},
      {"œuf", "ŒUF", "Œuf"},
      {"apple", "APPLE", "Apple"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Unicode::ToUpper(c.lower), c.upper) << c.lower;
    EXPECT_EQ(StringExt::Capitalize(c.lower), c.capitalised) << c.lower;
    if (std::string(c.lower) != "straße") EXPECT_EQ(Unicode::ToLower(c.upper), c.lower) << c.upper;
  }
  EXPECT_EQ(Unicode::ToUpper("a\xff"
                             "b"),
            "A\xff"
            "B");  // a byte that is not UTF-8 stays
}

}  // namespace
