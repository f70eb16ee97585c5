/*
 * Compares numbers spelled out in English, Spanish, French and German with a table of expected
 * texts, then checks what comes back for a number past the table's range and for an unknown
 * language code.
 */
#include <gtest/gtest.h>

#include "util/NumberWords.h"

using Kibero::NumberWords;

namespace {

TEST(NumberWordsTest, NumbersInEachLanguage) {
  // Each row holds one number and its text per language. The later rows pick irregular forms:
  // French 80 is "quatre-vingts" but 581 ends in "quatre-vingt-un", and 500 is "cinq cents" while
  // 342 begins "trois cent". Spanish 100 is "cien" but 101 is "ciento uno".
  struct Case {
    int n;
    const char *en, *es, *fr, *de;
  } cases[] = {
      {342, "three hundred and forty-two", "trescientos cuarenta y dos", "trois cent quarante-deux",
       "dreihundertzweiundvierzig"},
      {617, "six hundred and seventeen", "seiscientos diecisiete", "six cent dix-sept",
       "sechshundertsiebzehn"},
      {859, "eight hundred and fifty-nine", "ochocientos cincuenta y nueve", "huit cent cinquante-neuf",
       "achthundertneunundfünfzig"},
      {263, "two hundred and sixty-three", "doscientos sesenta y tres", "deux cent soixante-trois",
       "zweihundertdreiundsechzig"},
      {581, "five hundred and eighty-one", "quinientos ochenta y uno", "cinq cent quatre-vingt-un",
       "fünfhunderteinundachtzig"},
      {924, "nine hundred and twenty-four", "novecientos veinticuatro", "neuf cent vingt-quatre",
       "neunhundertvierundzwanzig"},
      {176, "one hundred and seventy-six", "ciento setenta y seis", "cent soixante-seize",
       "einhundertsechsundsiebzig"},
      {738, "seven hundred and thirty-eight", "setecientos treinta y ocho", "sept cent trente-huit",
       "siebenhundertachtunddreißig"},
      {0, "zero", "cero", "zéro", "null"},
      {21, "twenty-one", "veintiuno", "vingt et un", "einundzwanzig"},
      {71, "seventy-one", "setenta y uno", "soixante et onze", "einundsiebzig"},
      {80, "eighty", "ochenta", "quatre-vingts", "achtzig"},
      {97, "ninety-seven", "noventa y siete", "quatre-vingt-dix-sept", "siebenundneunzig"},
      {100, "one hundred", "cien", "cent", "einhundert"},
      {101, "one hundred and one", "ciento uno", "cent un", "einhunderteins"},
      {500, "five hundred", "quinientos", "cinq cents", "fünfhundert"},
      {999, "nine hundred and ninety-nine", "novecientos noventa y nueve", "neuf cent quatre-vingt-dix-neuf",
       "neunhundertneunundneunzig"},
  };
  // A mismatch does not stop the loop, so one run reports all wrong texts.
  for (const Case& c : cases) {
    EXPECT_EQ(NumberWords::Of(c.n, "en"), c.en);
    EXPECT_EQ(NumberWords::Of(c.n, "es"), c.es);
    EXPECT_EQ(NumberWords::Of(c.n, "fr"), c.fr);
    EXPECT_EQ(NumberWords::Of(c.n, "de"), c.de);
  }
  // 999 is still spelled out above; 1000 comes back as digits.
  EXPECT_EQ(NumberWords::Of(1000, "en"), "1000");
  // An unknown language code falls back to English.
  EXPECT_EQ(NumberWords::Of(12, "xx"), "twelve");
}

}  // namespace
