/*
 * Merges releases parsed from JSON text into one AppModel and checks the catalogue that results,
 * then checks the lookups, validity rules, geometry and written form of the content records. Most
 * release text is composed from nested helpers, a gameplay inside a game inside a pack inside a
 * patch, and parsed by Release. Order matters in the merges: the built-in release goes in first,
 * and a later one updates or extends it. Each table case builds its own AppModel and parses the
 * text again, so no case sees what another merged.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "ReleaseText.h"
#include "content/AppModel.h"
#include "content/Tracer.h"

using namespace Velgra::Hog;
using namespace peeklet::test;

namespace {

// The baseline of the merge tests: one category, and pack p1 with one game mode and one gameplay
// of three levels. Patch takes the categories text first and the packs text second, so either may
// be empty.
const std::string kBuiltIn =
    Patch(R"({"id":"normal","name":"Normal","mode":"m"})",
          Pack("p1", "Snowy Park", Game("normal", Gameplay("word", {"L1", "L2", "L3"}))));

// Flattens a gameplay into one string, so a single comparison covers count, order and content.
// "L1:M1.jpg:M1-obj " means the level kept its name L1 but now shows the picture and objects of
// M1. Each entry ends in a space, so expected strings do too. A level without objects makes at(0)
// throw.
std::string LevelSummary(const GameplayModel& gp) {
  std::string out;
  for (const auto& l : gp.levels) out += l->name + ":" + l->bg + ":" + l->items.at(0).name + " ";
  return out;
}

}  // namespace

// Built-in release then a downloaded one, as the content system merges them.
struct MergeCase {
  // Also the suffix of the generated test name, so only letters, digits and underscores may be
  // used.
  const char* label;
  std::string downloaded;
  std::string expectCategories;  // id:name of each category
  std::string expectGames;       // game modes of p1
  std::string expectWordLevels;  // name:bg:first object of each level of p1/normal/word
};

// gtest finds this by argument-dependent lookup and shows the label on a failure instead of the
// bytes of the struct.
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.label; }

class MergeTable : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeTable, MergesBuiltInThenDownloaded) {
  const MergeCase& c = GetParam();
  AppModel app;
  const ReleaseModel builtIn = Release(kBuiltIn);
  const ReleaseModel downloaded = Release(c.downloaded);
  app.MergeRelease(builtIn);
  app.MergeRelease(downloaded);

  std::string cats;
  for (const auto& cat : app.categories) cats += cat->id + ":" + cat->name + " ";
  EXPECT_EQ(cats, c.expectCategories);
  // Fatal on failure, as the next line indexes the list. Every case must leave exactly one pack,
  // however often p1 appears in the download.
  ASSERT_EQ(app.hogs.size(), 1u);
  const HogModel& p1 = *app.hogs[0];
  // The downloads call p1 "Other", "Renamed", "x", "a" or "b"; the name of the first merge stays.
  EXPECT_EQ(p1.name, "Snowy Park");
  EXPECT_EQ(p1.thumbnail, "t_p1");
  std::string games;
  for (const auto& g : p1.games) games += g->mode + " ";
  EXPECT_EQ(games, c.expectGames);
  EXPECT_EQ(LevelSummary(*p1.GetGameModel("normal")->GetGameplay("word")), c.expectWordLevels);
}

// Levels merge by position, not by name. M1 and M2 over L1 to L3 give L1 with M1's picture, L2
// with M2's, and L3 untouched; a fourth level has no counterpart and is appended under its own
// name M4. Categories, game modes and gameplay modes merge by key: a known category is left alone
// and a new one appended. When one release holds p1 twice, both are applied in order, so N1
// replaces M1 in the first level.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, MergeTable,
    ::testing::Values(
        MergeCase{"FewerLevelsReplaceFirstOnes",
                  Patch("", Pack("p1", "Other", Game("normal", Gameplay("word", {"M1", "M2"})))),
                  "normal:Normal ", "normal ", "L1:M1.jpg:M1-obj L2:M2.jpg:M2-obj L3:L3.jpg:L3-obj "},
        MergeCase{"MoreLevelsAreAppended",
                  Patch("", Pack("p1", "Other", Game("normal", Gameplay("word", {"M1", "M2", "M3", "M4"})))),
                  "normal:Normal ", "normal ",
                  "L1:M1.jpg:M1-obj L2:M2.jpg:M2-obj L3:M3.jpg:M3-obj M4:M4.jpg:M4-obj "},
        MergeCase{"KnownCategoryIgnored",
                  Patch(R"({"id":"normal","name":"Renamed"},{"id":"bonus","name":"Bonus"})", ""),
                  "normal:Normal bonus:Bonus ", "normal ",
                  "L1:L1.jpg:L1-obj L2:L2.jpg:L2-obj L3:L3.jpg:L3-obj "},
        MergeCase{"NewGameModeAppendedPackFieldsKept",
                  Patch("", Pack("p1", "Renamed", Game("bonus", Gameplay("bonus", {"B1"})))),
                  "normal:Normal ", "normal bonus ", "L1:L1.jpg:L1-obj L2:L2.jpg:L2-obj L3:L3.jpg:L3-obj "},
        MergeCase{"NewGameplayModeAppendedOthersUntouched",
                  Patch("", Pack("p1", "x", Game("normal", Gameplay("picture", {"P1"})))), "normal:Normal ",
                  "normal ", "L1:L1.jpg:L1-obj L2:L2.jpg:L2-obj L3:L3.jpg:L3-obj "},
        MergeCase{"SamePackTwiceInOneRelease",
                  Patch("", Pack("p1", "a", Game("normal", Gameplay("word", {"M1"}))) + "," +
                                Pack("p1", "b", Game("normal", Gameplay("word", {"N1", "N2"})))),
                  "normal:Normal ", "normal ", "L1:N1.jpg:N1-obj L2:N2.jpg:N2-obj L3:L3.jpg:L3-obj "}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.label); });

// The comparisons are between shared pointers, so they hold only if the catalogue and the release
// point to the same HogModel. A change made through one is therefore seen through the other.
TEST(Catalogue, NewRecordsAreSharedNotCopied) {
  AppModel app;
  const ReleaseModel builtIn = Release(kBuiltIn);
  app.MergeRelease(builtIn);
  const ReleaseModel more = Release(Patch("", Pack("p2", "Two", Game("normal", Gameplay("word", {"A"})))));
  app.MergeRelease(more);
  ASSERT_EQ(app.hogs.size(), 2u);
  EXPECT_EQ(app.hogs[0], builtIn.patches[0]->hogs[0]);
  EXPECT_EQ(app.hogs[1], more.patches[0]->hogs[0]);
}

// After the first merge the catalogue holds the release's own records, so in the second one source
// and target are the same objects. Appending to a list while walking it would show here as extra
// levels.
TEST(Catalogue, MergingAReleaseIntoItselfChangesNothing) {
  AppModel app;
  const ReleaseModel builtIn = Release(kBuiltIn);
  app.MergeRelease(builtIn);
  app.MergeRelease(builtIn);
  EXPECT_EQ(LevelSummary(*app.hogs[0]->games[0]->gamePlays[0]),
            "L1:L1.jpg:L1-obj L2:L2.jpg:L2-obj L3:L3.jpg:L3-obj ");
}

TEST(Catalogue, LookupsAndAllHogs) {
  const ReleaseModel r = Release(R"({"patches":[
    {"categories":[{"id":"normal","name":"N"}],"hogs":[{"id":"a","name":"first","category":"normal"},{"id":"b","category":"bonus"}]},
    {"categories":[{"id":"normal","name":"again"}],"hogs":[{"id":"a","name":"second","category":"normal"},{"id":"c","category":"normal"}]}]})");
  // The four entries a, b, a, c come back as three packs: a repeated id is listed once, with the
  // first patch's record.
  auto all = r.AllHogs();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->name, "first");
  EXPECT_EQ(r.AllCategories().size(), 2u);
  auto normal = r.AllHogsByCategory("normal");
  ASSERT_EQ(normal.size(), 2u);
  // Pack b drops out for its category bonus, and the others keep their order of appearance.
  EXPECT_EQ(normal[1]->id, "c");

  AppModel app;
  app.MergeRelease(r);
  EXPECT_EQ(app.GetHogs("normal").size(), 2u);
  // Category ids are compared with case.
  EXPECT_TRUE(app.GetHogs("Normal").empty());
  // A pack with no games answers null for a mode, so callers must check before they dereference.
  EXPECT_EQ(app.hogs[0]->GetGameModel("normal"), nullptr);
}

TEST(Catalogue, DerivedValuesAndValidity) {
  // Copied out of the release, because the temporary that Release returns is gone at the end of
  // this statement.
  HogModel coming =
      *Release(
           Patch("", Pack("s", "Soon", Game("normal", Gameplay("word", {}) + "," + Gameplay("picture", {})))))
           .patches[0]
           ->hogs[0];
  // Gameplays exist but hold no levels. That makes the pack coming soon and still valid, although
  // AllLevelsValid is false when there is no level to check.
  EXPECT_TRUE(coming.IsComingSoon());
  EXPECT_FALSE(coming.AllLevelsValid());
  EXPECT_TRUE(coming.IsValid());

  ReleaseModel r = Release(Patch(
      "", Pack("p", "P", Game("normal", Gameplay("word", {"a", "b"}) + "," + Gameplay("picture", {"c"})))));
  HogModel& p = *r.patches[0]->hogs[0];
  EXPECT_FALSE(p.IsComingSoon());
  EXPECT_EQ(p.AllLevels().size(), 3u);
  // Two word levels and one picture level: the total runs over all gameplays of the game.
  EXPECT_EQ(p.games[0]->TotalLevel(), 3);
  EXPECT_TRUE(r.patches[0]->IsValid());
  // One level without objects is enough to make the whole patch invalid, while a patch with
  // nothing in it, checked below, is valid.
  p.games[0]->gamePlays[1]->levels[0]->items.clear();
  EXPECT_FALSE(p.AllLevelsValid());
  EXPECT_FALSE(r.patches[0]->IsValid());
  EXPECT_TRUE(PatchModel{}.IsValid());

  CategoryModel normal{"normal", "Normal", ""};
  HogModel snowy(normal, "Snowy Park");
  // The category and the pack name are joined by an underscore, with the name in lower case and
  // its blank turned into an underscore.
  EXPECT_EQ(snowy.Filename(), "normal_snowy_park");
  EXPECT_TRUE(snowy.SameCategory(normal));
  EXPECT_FALSE(snowy.IsValid());  // no thumbnail
  EXPECT_FALSE((CategoryModel{"", "x", ""}).IsValid());

  // Built from an existing game, this takes over its gameplay modes in order but none of their
  // levels: two gameplays, zero levels.
  GameModel empty(normal, *p.games[0]);
  ASSERT_EQ(empty.gamePlays.size(), 2u);
  EXPECT_EQ(empty.gamePlays[1]->mode, "picture");
  EXPECT_EQ(empty.TotalLevel(), 0);
}

TEST(Catalogue, HiddenObjectGeometry) {
  // The key zzz belongs to no field and must not make the parse fail.
  auto o = platform::ParseRecord<HiddenObjectModel>(
      R"({"x":12,"y":-40,"w":80,"h":60,"r":15,"name":"cat","zzz":1})");
  ASSERT_TRUE(o);
  EXPECT_EQ(o->Pos(), platform::Vec2(12, -40));
  EXPECT_EQ(o->Size(), platform::Vec2(80, 60));
  EXPECT_EQ(o->Rotation(), 15.0f);
  // Fractions are cut toward zero, not rounded down: -3.9 gives -3, where rounding down would give
  // -4.
  HiddenObjectModel m("cup", "cup.png", {-3.9f, 7.9f}, {10.5f, 2.2f}, -12.7f);
  EXPECT_EQ(m.x, -3);
  EXPECT_EQ(m.y, 7);
  EXPECT_EQ(m.w, 10);
  EXPECT_EQ(m.r, -12);
  // 1e20 is beyond even a 64-bit integer, and in C++ a plain cast of it or of NaN is undefined.
  // The setter has to keep the sign of the first and turn the second into 0.
  m.SetPos({1e20f, std::nanf("")});
  EXPECT_GT(m.x, 0);
  EXPECT_EQ(m.y, 0);
}

// A level's foreground goes with its picture: a patch that replaces the picture brings its own
// foreground or none. Files without the key (every older one) read as no foreground.
TEST(Catalogue, AForegroundGoesWithItsPicture) {
  // fg is a raw piece of JSON with its leading comma, so an empty string leaves the key out
  // altogether instead of writing an empty value.
  const auto level = [](const char* name, const char* fg) {
    return std::string(
               R"({"patches":[{"hogs":[{"id":"p1","games":[{"mode":"normal","gamePlays":[{"mode":"word",)") +
           R"("levels":[{"name":")" + name + R"(","bg":")" + name + R"(.jpg")" + fg +
           R"(,"items":[{"name":"cat","img":"cat"}]}]}]}]}]}]})";
  };
  struct Case {
    const char* downloadedFg;  // null: nothing downloaded
    const char* expectBg;
    const char* expectFg;
  };
  // In the last case the download brings a picture but no foreground, so L1_fg.png must go: over
  // M1.jpg it would be the wrong overlay. The level name stays L1 throughout.
  for (const Case& c : {Case{nullptr, "L1.jpg", "L1_fg.png"},
                        Case{R"(,"fg":"M1_fg.png")", "M1.jpg", "M1_fg.png"}, Case{"", "M1.jpg", ""}}) {
    AppModel app;
    app.MergeRelease(Release(level("L1", R"(,"fg":"L1_fg.png")")));
    if (c.downloadedFg) app.MergeRelease(Release(level("M1", c.downloadedFg)));
    const LevelModel& l = *app.hogs.at(0)->GetGameModel("normal")->GetGameplay("word")->levels.at(0);
    EXPECT_EQ(l.name, "L1");
    EXPECT_EQ(l.bg, c.expectBg);
    EXPECT_EQ(l.fg, c.expectFg);
  }
}

TEST(Catalogue, WritesKeysInDeclarationOrder) {
  AppModel app;
  app.MergeRelease(Release(kBuiltIn));
  const std::string text = platform::WriteRecord(app);
  // 80 is the length of the expected text, which stops inside the key "name"; change both
  // together.
  EXPECT_EQ(text.substr(0, 80),
            R"({"categories":[{"id":"normal","name":"Normal","mode":"m"}],"hogs":[{"id":"p1","n)");
  // Empty and zero values are written out, not skipped, and the order of the keys is part of the
  // check.
  EXPECT_NE(
      text.find(
          R"("games":[{"mode":"normal","gamePlays":[{"mode":"word","levels":[{"name":"L1","bg":"L1.jpg","fg":"","items":[{"x":0,"y":0,"w":0,"h":0,"r":0,"name":"L1-obj","img":"L1.png"}]})"),
      std::string::npos);
  EXPECT_NE(text.find(R"("priority":0)"), std::string::npos);
}

TEST(Catalogue, TracerInfo) {
  auto hog = std::make_shared<HogModel>();
  hog->name = "Farm";
  // The first member is null, so Info has to manage with the pack name and the two modes.
  Tracer t{nullptr, hog, "normal", "word"};
  EXPECT_EQ(t.Info(), "Hog = Farm, Game Mode = normal, Gameplay Mode = word");
}
