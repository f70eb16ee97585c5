/*
 * Pins down what Settings decides for a gameplay mode, and how hints, score, item words and
 * content addresses behave. The parameterised table builds a config from pack and mode and an
 * adapter from the mode alone, then compares both with one expected row. The remaining tests call
 * the same Settings functions and config types directly. The content address is state shared by
 * the whole process: the address test expects the default when it begins, changes it several times
 * and has to put it back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "content/Consts.h"
#include "content/Settings.h"

using namespace Velgra::Hog;

namespace {

// Every field but the id keeps its default, so a difference between two configs of the same mode
// can come from the pack id alone.
HogModel Pack(std::string id) {
  HogModel h;
  h.id = std::move(id);
  return h;
}

// Goes through GameObjectModel::ListOf, as the word clean-up test does, so the items come with the
// ids and names that step gives them. The position and size arguments are default vectors because
// no rule checked here reads them.
std::vector<GameObjectModel> Objects(std::initializer_list<const char*> names) {
  LevelModel level;
  for (const char* n : names)
    level.items.emplace_back(n, std::string(n) + ".png", platform::Vec2{}, platform::Vec2{});
  return GameObjectModel::ListOf(level);
}

}  // namespace

// One row of expectations. bonusOf5 is the number of bonus items wanted from a list of five; for a
// shorter list the test lowers it to the list's length.
struct ModeCase {
  const char* mode;
  const char* pack;
  int maxTime;
  int hints;
  GameBarType bar;
  bool transforms;
  int bonusOf5;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ModeCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.mode << " in '" << c.pack << "'"; }

class ModeTable : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModeTable, RulesOfAGameplayMode) {
  const ModeCase& c = GetParam();
  GameplayModel gp(c.mode);
  auto config = Settings::MakeGameModeConfig(Pack(c.pack), gp);
  auto adapter = Settings::MakeGameplayAdapter(c.mode);
  // An ASSERT rather than an EXPECT, because the lines below dereference both pointers.
  ASSERT_TRUE(config && adapter);
  EXPECT_EQ(config->MaxTime, c.maxTime);
  EXPECT_EQ(config->Hints.Value(), c.hints);
  EXPECT_EQ(adapter->BarConfig.Type, c.bar);
  EXPECT_EQ(static_cast<bool>(adapter->BarConfig.ItemTransformer), c.transforms);
  EXPECT_EQ(adapter->GameplayConfig.ScorePerItem, 20);
  EXPECT_EQ(adapter->GameplayConfig.TotalScore.Value(), 0);
  EXPECT_FLOAT_EQ(adapter->DelayEndGame, 0.5f);
  if (c.transforms) {
    // Two lengths, one above and one below the largest bonus count: a row with bonusOf5 = 3 must
    // give min(3, 5) = 3 bonus items for the first list and min(3, 2) = 2 for the second. Rows
    // with 0 must leave both lists without a bonus.
    for (auto names : {std::initializer_list<const char*>{"a", "b", "c", "d", "e"}, {"a", "b"}}) {
      auto items = Objects(names);
      adapter->BarConfig.ItemTransformer(items);
      const auto bonus = std::count_if(items.begin(), items.end(), [](auto& o) { return o.IsBonus; });
      EXPECT_EQ(bonus, std::min<long>(c.bonusOf5, static_cast<long>(items.size())));
    }
  }
  EXPECT_TRUE(Settings::HasRules(c.mode));
}

// The oddly spaced and upper-case pack ids must give the same rules as "traditional", so pack ids
// are compared trimmed and without regard to case. The two "bonus" rows expect 300 and -1 for
// either pack: that mode takes its limits from itself, not from the pack.
INSTANTIATE_TEST_SUITE_P(
    Rules, ModeTable,
    ::testing::Values(ModeCase{"word", "traditional", 360, 6, GameBarType::Text, true, 0},
                      ModeCase{"word", "  Traditional ", 360, 6, GameBarType::Text, true, 0},
                      ModeCase{"word", "farm", -1, -1, GameBarType::Text, true, 0},
                      ModeCase{"picture", "farm", -1, -1, GameBarType::Image, false, 0},
                      ModeCase{"picture", "TRADITIONAL", 360, 6, GameBarType::Image, false, 0},
                      ModeCase{"collector", "farm", -1, -1, GameBarType::Image, false, 0},
                      ModeCase{"challenge", "traditional", 360, 6, GameBarType::Text, true, 3},
                      ModeCase{"bonus", "traditional", 300, -1, GameBarType::Text, true, 3},
                      ModeCase{"bonus", "farm", 300, -1, GameBarType::Text, true, 3}));

// Mode names, unlike pack ids, are matched exactly: "word" has rules and "Word" has none. The
// three functions must agree on an unknown mode, two with null and HasRules with false.
TEST(Rules, UnknownModeYieldsNoRule) {
  for (const char* mode : {"Word", "", "puzzle"}) {
    EXPECT_EQ(Settings::MakeGameModeConfig(Pack("traditional"), GameplayModel(mode)), nullptr) << mode;
    EXPECT_EQ(Settings::MakeGameplayAdapter(mode), nullptr) << mode;
    EXPECT_FALSE(Settings::HasRules(mode));
  }
}

TEST(Rules, HintsRunOutAndUnlimitedStays) {
  auto limited = Settings::TraditionalOrChillConfig("traditional");
  std::vector<int> published;
  auto sub1 = limited->Hints.Subscribe([&](int v) { published.push_back(v); });
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(limited->UseHint()) << i;
  EXPECT_EQ(limited->Hints.Value(), 0);
  EXPECT_FALSE(limited->HasHints());
  EXPECT_FALSE(limited->UseHint());
  // The list starts at 5, not 6, so subscribing does not replay the current value. It ends at one
  // 0, so the refused seventh use publishes nothing.
  EXPECT_EQ(published, (std::vector<int>{5, 4, 3, 2, 1, 0}));

  auto chill = Settings::TraditionalOrChillConfig("farm");
  // Ten uses are more than the limited config allows, and the count must still hold the unlimited
  // marker instead of being decremented.
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(chill->UseHint());
  EXPECT_EQ(chill->Hints.Value(), Consts::UnlimitedHints);
  EXPECT_TRUE(chill->IsUnlimitedHints());
}

TEST(Rules, ScoreDoublesForBonus) {
  HogGameplayConfig score(20);
  EXPECT_TRUE(score.HasScore());
  EXPECT_EQ(score.AddScore(), 20);
  // AddScore returns the new total, not the points added: 20 + 2 * 20 = 60.
  EXPECT_EQ(score.AddScore(true), 60);
  EXPECT_EQ(score.TotalScore.Value(), 60);
  EXPECT_FALSE(HogGameplayConfig(0).HasScore());
}

TEST(Rules, WordCleanUp) {
  // Each pair is an item's name and the text expected from it. Known names are looked up trimmed
  // and without regard to case, but before punctuation is stripped: "Ice Packs" becomes "ice
  // pack", while "Ice Packs!" misses the lookup and merely loses its mark. Names without a
  // replacement keep their capitals, and a blank left behind by a stripped digit stays, as in
  // "Crème brûlée ".
  const std::pair<const char*, const char*> cases[] = {
      {"Hot Air Ballon", "hot air balloon"},
      {"teddy_bear2", "teddybear"},
      {"Ice Packs", "ice pack"},
      {"Ice Packs!", "Ice Packs"},
      {"  strawberr ", "strawberry"},
      {"Suitcase PNG", "suitcase"},
      {"Bowl of Strawberries", "strawberries"},
      {"italian dog", "dog"},
      {"Crème brûlée 3.", "Crème brûlée "},
      {"Ёжик-2", "Ёжик"},
      {"猫 1", "猫 "},
      {"ช้าง", "ช้าง"},                         // Thai vowel and tone marks stay with their letters
      {"ጥንቸል!", "ጥንቸል"},                      // Ethiopic
      {"Teddy’s «ball»", "Teddys ball"},      // curly apostrophe and guillemets go
      {"\u00A0ICE PACKS\u00A0", "ice pack"},  // no-break spaces are trimmed like blanks
      {"", ""},
  };
  LevelModel level;
  for (const auto& c : cases) level.items.emplace_back(c.first, "x.png", platform::Vec2{}, platform::Vec2{});
  auto items = GameObjectModel::ListOf(level);
  Settings::CleanUpWords(items, false);
  for (std::size_t i = 0; i < items.size(); ++i) {
    // ListOf numbers items from 1 in level order, which lets index i find its case again.
    EXPECT_EQ(items[i].Id, static_cast<int>(i) + 1);
    EXPECT_EQ(items[i].Text, cases[i].second) << cases[i].first;
    EXPECT_EQ(items[i].Name(), cases[i].first);  // the name stays
    EXPECT_FALSE(items[i].IsBonus);
  }
  // An empty list must pass through even when bonus items are asked for and there is nothing to
  // choose from.
  std::vector<GameObjectModel> none;
  Settings::CleanUpWords(none, true);
}

TEST(Rules, ContentServerSettings) {
  EXPECT_EQ(Settings::ContentUrl(), "http://127.0.0.1:8787");
  EXPECT_EQ(Settings::PatchUrl(), "http://127.0.0.1:8787/peeklet/patches/patches.json");
  // A refused address returns false and leaves the previous one in force, which the ContentUrl
  // check after these two calls confirms.
  EXPECT_FALSE(Settings::SetContentUrl("file:///etc"));
  EXPECT_FALSE(Settings::SetContentUrl("http://a b"));
  EXPECT_EQ(Settings::ContentUrl(), "http://127.0.0.1:8787");
  EXPECT_TRUE(Settings::SetContentUrl("http://example.test:9000/"));
  // The folder prefix is replaced by the server's own path, with or without its trailing slash,
  // and the file name is percent-encoded: blank to %20, question mark to %3F. The slash that ended
  // the content address does not show up twice.
  EXPECT_EQ(Settings::BackgroundUrl("pictures/backgrounds/", "my bg?.jpg"),
            "http://example.test:9000/peeklet/backgrounds/my%20bg%3F.jpg");
  EXPECT_EQ(Settings::ThumbnailUrl("a/b c"), "http://example.test:9000/peeklet/thumbnails/a/b%20c.jpg");
  // The ".." segment is dropped, not resolved: the result keeps "imgs/", where resolving would
  // have given "x%201.jpg" directly under backgrounds.
  EXPECT_EQ(Settings::BackgroundUrl("pictures/backgrounds", "imgs/../x 1.jpg"),
            "http://example.test:9000/peeklet/backgrounds/imgs/x%201.jpg");
  EXPECT_EQ(Settings::S3Url(), "http://example.test:9000/peeklet/");
  EXPECT_EQ(Settings::FileServerUrl(), "http://example.test:9000/peeklet/");
  EXPECT_EQ(Settings::PromoUrl(), "http://example.test:9000/promo/");
  // The option and its value are taken out of the list and the other arguments keep their order,
  // so a later parser never sees them. An empty result means no complaint.
  std::vector<std::string> args = {"--frames", "3", "--content-url", "http://127.0.0.1:9/", "--x"};
  EXPECT_TRUE(Settings::ApplyContentArguments(args).empty());
  EXPECT_EQ(args, (std::vector<std::string>{"--frames", "3", "--x"}));
  EXPECT_EQ(Settings::PatchUrl(), "http://127.0.0.1:9/peeklet/patches/patches.json");
  // A missing value and a refused scheme each give one message, and the arguments are consumed all
  // the same.
  for (std::vector<std::string> bad :
       {std::vector<std::string>{"--content-url"}, {"--content-url", "ftp://x"}}) {
    EXPECT_EQ(Settings::ApplyContentArguments(bad).size(), 1u);
    EXPECT_TRUE(bad.empty());
  }
  // Tests that run later in this process read the same address, so the default goes back.
  Settings::SetContentUrl(Settings::DefaultContentUrl);
}
