/*
 * Checks the casing of item names in the game bar: Capitalize raises each word's first letter,
 * accented ones too, while Shown depends on the current language and in French raises just the
 * first word.
 */
#include <gtest/gtest.h>

#include "hog/HogGameBarTextItem.h"
#include "util/Texts.h"

using Velgra::Hog::HogGameBarTextItem;

namespace {

TEST(HogGameBarTextItemTest, EveryWordCapitalisedByCodePoint) {
  struct Case {
    const char *text, *shown;
  } cases[] = {
      {"red apple", "Red Apple"},           {"big RED", "Big RED"}, {"éclair", "Éclair"},
      {"pomme de terre", "Pomme De Terre"}, {"ñu  öl", "Ñu  Öl"},  // a double blank stays
  };
  for (const Case& c : cases) EXPECT_EQ(HogGameBarTextItem::Capitalize(c.text), c.shown) << c.text;
  EXPECT_EQ(HogGameBarTextItem::Shown("red apple"), "Red Apple");
  Kibero::Texts::SetLanguage("fr");
  EXPECT_EQ(HogGameBarTextItem::Shown("pomme de terre"), "Pomme de terre");
  EXPECT_EQ(HogGameBarTextItem::Shown("écureuil"), "Écureuil");
  // The language setting outlasts this test, so English is put back.
  Kibero::Texts::SetLanguage("en");
}

}  // namespace
