/*
 * Checks how Texts looks up strings, words and localised pictures and how it picks a language,
 * first against a throwaway assets folder and then against the tables in the resource root already
 * in force. Texts is called through static functions and keeps its language and tables between
 * calls, so tests call Reset before and after they use it. The fixture also swaps the resource
 * root and the log sink for its own and puts both back afterwards, which lets a test count the log
 * lines that its lookups caused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/gui/Font.h"
#include "platform/res/Resources.h"
#include "util/Texts.h"
#include "util/Unicode.h"

using namespace Kibero;

namespace {

// A small assets folder with its own tables.
class TextsTest : public ::testing::Test {
 protected:
  // The files are written before the root changes and Reset runs, so the next lookup loads these
  // tables. The sink goes in last, which leaves m_log empty when the test body starts.
  void SetUp() override {
    m_previous = platform::Resources::Root();
    // The test name is part of the folder name, so different tests of this fixture can run in
    // parallel processes without sharing files.
    m_root =
        std::filesystem::temp_directory_path() /
        ("peeklet-texts-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(m_root / "data/texts");
    std::filesystem::create_directories(m_root / "data/words");
    Write("data/texts/en.json",
          R"({"menu.play": "Play", "level": "Level {0} of {1}", "only.en": "English"})");
    Write("data/texts/de.json", R"({"menu.play": "Spielen", "level": "Level {0} von {1}"})");
    Write("data/words/en.json", R"({"apple": "apple", "hot air balloon": "hot air balloon"})");
    Write("data/words/fr.json", R"({"apple": "pomme"})");
    platform::Resources::SetRoot(m_root);
    Texts::Reset();
    m_oldSink =
        platform::Log::SetSink([this](platform::LogLevel, std::string_view m) { m_log.emplace_back(m); });
  }
  // The sink's lambda captures this, so it must be replaced before the fixture is destroyed. The
  // old root comes back before Reset, so later tests load their tables from there.
  void TearDown() override {
    platform::Log::SetSink(m_oldSink);
    platform::Resources::SetRoot(m_previous);
    Texts::Reset();
    std::filesystem::remove_all(m_root);
  }
  // The temporary stream is destroyed at the semicolon, which flushes and closes the file before
  // Write returns. A stream creates no folders, so the parent folder must exist already.
  void Write(const char* name, const char* text) { std::ofstream(m_root / name) << text; }

  std::filesystem::path m_root, m_previous;
  platform::Log::Sink m_oldSink;
  std::vector<std::string> m_log;
};

TEST_F(TextsTest, CurrentLanguageWithEnglishFallbackAndMissesLoggedOnce) {
  EXPECT_EQ(Texts::Language(), "en");
  EXPECT_EQ(Texts::Get("menu.play"), "Play");
  Texts::SetLanguage("de");
  EXPECT_EQ(Texts::Get("menu.play"), "Spielen");
  EXPECT_EQ(Texts::Get("only.en"), "English");
  EXPECT_EQ(Texts::Get("only.en"), "English");
  EXPECT_EQ(Texts::Get("nowhere"), "nowhere");
  EXPECT_EQ(Texts::Get("nowhere"), "nowhere");
  ASSERT_EQ(m_log.size(), 3u);  // only.en in de; nowhere in de and in en
  EXPECT_NE(m_log[0].find("only.en"), std::string::npos);
  // Has looks in the named language only, while Get above falls back to English for the same key.
  EXPECT_TRUE(Texts::Has("en", "only.en"));
  EXPECT_FALSE(Texts::Has("de", "only.en"));
  // The keys come back sorted: the German file lists "menu.play" first, yet "level" is expected
  // first.
  EXPECT_EQ(Texts::Keys("de"), (std::vector<std::string>{"level", "menu.play"}));

  // An unknown code selects English; it does not keep German, the language chosen before.
  Texts::SetLanguage("xx");
  EXPECT_EQ(Texts::Language(), "en");
}

TEST_F(TextsTest, FormatFillsNumberedPlaces) {
  Texts::SetLanguage("de");
  EXPECT_EQ(Texts::Format("level", {"3", "12"}), "Level 3 von 12");
  Texts::SetLanguage("en");
  EXPECT_EQ(Texts::Format("level", {"3"}), "Level 3 of {1}");  // a place without an argument stays
}

TEST_F(TextsTest, WordsByCatalogueNameWithPatchWords) {
  // The fixture writes no French text table, only a word table, and the words must work all the
  // same.
  Texts::SetLanguage("fr");
  EXPECT_EQ(Texts::Word("apple"), "pomme");
  EXPECT_EQ(Texts::Word("hot air balloon"), "hot air balloon");  // English, logged once
  EXPECT_EQ(Texts::Word("hot air balloon"), "hot air balloon");
  EXPECT_EQ(m_log.size(), 1u);
  Texts::AddWord("fr", "hot air balloon", "montgolfière");
  // "rocket" is in no word file, so AddWord can bring in a new name as well as fill a gap for a
  // known one.
  Texts::AddWord("fr", "rocket", "fusée");
  EXPECT_EQ(Texts::Word("hot air balloon"), "montgolfière");
  EXPECT_EQ(Texts::WordIn("fr", "rocket"), "fusée");
  EXPECT_EQ(Texts::WordIn("en", "apple"), "apple");
  Texts::AddWord("xx", "apple", "nope");  // not a language of the game
  EXPECT_FALSE(Texts::HasWord("xx", "apple"));
}

TEST_F(TextsTest, APictureWithWordsHasItsOwnInALanguage) {
  std::filesystem::create_directories(m_root / "sprites/ui/de");
  // Empty files are enough here, because only their presence decides the result.
  Write("sprites/ui/title.png", "");
  Write("sprites/ui/de/title.png", "");
  EXPECT_EQ(Texts::LocalResource("sprites/ui/title", {".png"}), "sprites/ui/title");
  Texts::SetLanguage("de");
  EXPECT_EQ(Texts::LocalResource("sprites/ui/title", {".png"}), "sprites/ui/de/title");
  // The German folder holds only a .png, so asking for .jpg gives the plain name back, although no
  // title.jpg exists there either.
  EXPECT_EQ(Texts::LocalResource("sprites/ui/title", {".jpg"}), "sprites/ui/title");
  Texts::SetLanguage("fr");  // none in French: the English one
  EXPECT_EQ(Texts::LocalResource("sprites/ui/title", {".png"}), "sprites/ui/title");
}

TEST(TextsPick, ForcedThenSettingThenDeviceThenEnglish) {
  // Codes the game has no language for are passed over at each step: "ja" is skipped and "fr" wins
  // as the first match in device order. In the last case "en" wins because it stands before "de".
  struct Case {
    const char *forced, *setting;
    std::vector<std::string> device;
    const char* expected;
  } cases[] = {
      {"", "", {}, "en"},         {"", "", {"ja", "fr", "de"}, "fr"}, {"", "es", {"fr"}, "es"},
      {"de", "es", {"fr"}, "de"}, {"xx", "yy", {"zz"}, "en"},         {"", "", {"pt", "en", "de"}, "en"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Texts::PickLanguage(c.forced, c.setting, c.device), c.expected) << c.forced << "/" << c.setting;
}

// The tables the game ships: every key and every catalogue word in every language, with the same
// numbered places as the English text.
TEST(TextTablesTest, EveryKeyAndWordInEveryLanguage) {
  Texts::Reset();
  // Collects three characters from each brace, so "Level {0} of {1}" gives "{0}{1}". The order
  // counts too: a translation that puts {1} before {0} fails the comparison.
  auto places = [](const std::string& text) {
    std::string out;
    for (std::size_t i = 0; (i = text.find('{', i)) != std::string::npos; ++i) out += text.substr(i, 3);
    return out;
  };
  const auto keys = Texts::Keys("en");
  // With no keys at all the loops below would compare nothing and pass.
  EXPECT_FALSE(keys.empty());
  for (const std::string& lang : Texts::Languages()) {
    EXPECT_EQ(Texts::Keys(lang), keys) << lang;
    for (const std::string& key : keys)
      EXPECT_EQ(places(Texts::GetIn(lang, key)), places(Texts::GetIn("en", key))) << lang << " " << key;
    EXPECT_EQ(Texts::WordNames(lang), Texts::WordNames("en")) << lang;
  }
  Texts::Reset();
}

// Both fonts draw every letter of every text and word of every language: no box in its place.
TEST(TextTablesTest, TheFontsDrawEveryCharacterOfTheTables) {
  Texts::Reset();
  std::set<char32_t> used;
  auto add = [&](const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
      char32_t cp = 0;
      // Decode returns how many bytes it used, which moves i to the start of the next character.
      i += Unicode::Decode(text, i, cp);
      if (cp != '\n') used.insert(cp);
    }
  };
  for (const std::string& lang : Texts::Languages()) {
    for (const std::string& key : Texts::Keys(lang)) add(Texts::GetIn(lang, key));
    // Words are added in capitals only, so a small letter is checked only if some text contains
    // it.
    for (const std::string& name : Texts::WordNames(lang)) add(Unicode::ToUpper(Texts::WordIn(lang, name)));
  }
  EXPECT_TRUE(used.count(U'ß') && used.count(U'É'));  // the tables were read
  for (const char* font : {"fonts/main", "fonts/regular"}) {
    const platform::Font* f = platform::Font::Get(font, 32);
    // An ASSERT leaves the test here, so the null pointer is not used below.
    ASSERT_TRUE(f) << font;
    for (char32_t cp : used) {
      std::string text;
      Unicode::Append(text, cp);
      EXPECT_TRUE(f->HasGlyph(cp)) << font << " has no '" << text << "' (U+" << std::hex
                                   << static_cast<int>(cp) << ")";
    }
  }
  Texts::Reset();
}

}  // namespace
