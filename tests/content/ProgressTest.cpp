/*
 * Checks the tree of completed-level flags, first on its own and then through its JSON file.
 * Catalogue text from the ReleaseText helpers is parsed into releases, MergePatch shapes the tree
 * from them, and a selection says which level is marked or asked about. The serializer tests then
 * save and load that tree in a temporary folder and look at what happens to damaged files. Two
 * rules run through it all: a merge never clears or shortens earned flags, and a file that can't
 * be read in full is moved aside, not overwritten.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "ReleaseText.h"
#include "content/ProgressModel.h"
#include "core/JsonDataSerializer.h"
#include "support/TempFolder.h"

using namespace Velgra::Hog;
using namespace peeklet::test;
namespace fs = std::filesystem;

namespace {

// Stands in for the player's current choice: tests set the fields, and the progress model reads
// them through the interface. Left as constructed, it has null pointers and index 0, which is how
// the "nothing selected" case is made.
struct Selection : IHogSelection {
  HogPtr hog;
  GamePtr game;
  GameplayPtr gameplay;
  int index = 0;
  HogPtr SelectedHog() const override { return hog; }
  GamePtr SelectedGame() const override { return game; }
  GameplayPtr SelectedGameplay() const override { return gameplay; }
  int SelectedLevelIndex() const override { return index; }
};

// Writes the whole tree as compact JSON, so one string comparison covers ids, modes, order and
// flags.
std::string Flags(const ProgressModel& p) { return platform::WriteRecord(p); }

// Two packs of different shape: p1 has a word mode with two levels, p2 a picture mode with one.
const std::string kBuiltIn = Patch("", Pack("p1", "One", Game("normal", Gameplay("word", {"a", "b"}))) + "," +
                                           Pack("p2", "Two", Game("normal", Gameplay("picture", {"c"}))));

}  // namespace

TEST(Progress, FirstMergeMakesOneEntryPerPackAllFalse) {
  ProgressModel p;
  p.MergePatch(Release(kBuiltIn));
  EXPECT_EQ(
      Flags(p),
      R"({"progressHogs":[{"id":"p1","games":[{"gameMode":"normal","gameplays":[{"gameMode":"word","levels":[false,false]}]}]},)"
      R"({"id":"p2","games":[{"gameMode":"normal","gameplays":[{"gameMode":"picture","levels":[false]}]}]}]})");
}

TEST(Progress, PatchGrowsFlagsAddsModesAndNeverResets) {
  ProgressModel p;
  p.MergePatch(Release(kBuiltIn));
  // Marks both levels done directly, so the next merge has something to lose. It goes from two
  // levels to four and must give true, true, false, false.
  p.progressHogs[0].games[0].gameplays[0].levels = {true, true};
  p.MergePatch(Release(Patch("", Pack("p1", "One",
                                      Game("normal", Gameplay("word", {"a", "b", "c", "d"})) + "," +
                                          Game("bonus", Gameplay("bonus", {"x"}))))));
  // This reference is read again after the next merge. That merge brings only the known p1, so the
  // pack list does not grow and the reference stays valid.
  const auto& entry = p.progressHogs[0];
  EXPECT_EQ(entry.games[0].gameplays[0].levels, (std::vector<bool>{true, true, false, false}));
  ASSERT_EQ(entry.games.size(), 2u);
  EXPECT_EQ(entry.games[1].gameMode, "bonus");
  EXPECT_EQ(entry.games[1].gameplays[0].levels, std::vector<bool>{false});
  // a catalogue that lost levels leaves the flags
  p.MergePatch(Release(Patch("", Pack("p1", "One", Game("normal", Gameplay("word", {"a"}))))));
  // The last catalogue has one level, yet the four flags stay, so a level that comes back later is
  // still done.
  EXPECT_EQ(entry.games[0].gameplays[0].levels.size(), 4u);
}

TEST(Progress, OnlyFirstEntryOfARepeatedPackShapesTheTree) {
  ProgressModel p;
  p.MergePatch(Release(Patch("", Pack("p1", "a", Game("normal", Gameplay("word", {"a"}))) + "," +
                                     Pack("p1", "b",
                                          Game("normal", Gameplay("word", {"a", "b", "c"})) + "," +
                                              Game("bonus", Gameplay("bonus", {"x"}))))));
  // The second p1 has three word levels and a bonus mode; one game with one flag shows that
  // neither was taken over. The ASSERTs guard the indexing that follows.
  ASSERT_EQ(p.progressHogs.size(), 1u);
  ASSERT_EQ(p.progressHogs[0].games.size(), 1u);
  EXPECT_EQ(p.progressHogs[0].games[0].gameplays[0].levels.size(), 1u);
}

TEST(Progress, GameplayDerivedValues) {
  // Two of three levels are done, giving 2/3 = 0.667, and the only open level is at index 1.
  ProgressGameplayModel gp{"word", {true, false, true}};
  EXPECT_EQ(gp.DoneLevelCount(), 2);
  EXPECT_NEAR(gp.DonePercentage(), 0.667f, 0.001f);
  EXPECT_FALSE(gp.IsDone());
  EXPECT_EQ(gp.LastIncompleteLevelIdx(), 1);
  gp.levels = {true, true, true};
  EXPECT_TRUE(gp.IsDone());
  // 0 is also the answer when no level is open, so it does not by itself mean that level 0 is
  // incomplete; IsDone tells the two apart.
  EXPECT_EQ(gp.LastIncompleteLevelIdx(), 0);
  gp.levels.clear();
  EXPECT_TRUE(gp.IsDone());
  // With no levels the share is 0/0, which is NaN, although IsDone is true. Every ordered
  // comparison with NaN is false, so a caller has to test for an empty list or for NaN first.
  EXPECT_TRUE(std::isnan(gp.DonePercentage()));
  EXPECT_EQ(gp.LastIncompleteLevelIdx(), 0);
}

TEST(Progress, QuestionsFollowTheSelection) {
  const ReleaseModel r = Release(kBuiltIn);
  ProgressModel p;
  p.MergePatch(r);
  Selection s;
  s.hog = r.patches[0]->hogs[0];
  s.game = s.hog->games[0];
  s.gameplay = s.game->gamePlays[0];
  s.index = 1;
  EXPECT_FALSE(p.IsLevelDone(s, s.gameplay.get(), 1));
  EXPECT_FALSE(p.IsHogDone(*s.hog));
  p.SetDoneLevel(s);
  EXPECT_TRUE(p.IsLevelDone(s, s.gameplay.get(), 1));
  // The level asked about is the argument, not the selection's own index, which is still 1 here.
  EXPECT_FALSE(p.IsLevelDone(s, s.gameplay.get(), 0));
  // Index 7 lies beyond the two flags and reads as not done instead of failing.
  EXPECT_FALSE(p.IsLevelDone(s, s.gameplay.get(), 7));
  s.index = 0;
  p.SetDoneLevel(s);
  // Both word levels are now done, and since word is the only mode of p1, the gameplay and the
  // pack count as done too. p2 is unaffected.
  EXPECT_TRUE(p.IsGameplayDone(*s.hog, *s.game, *s.gameplay));
  EXPECT_TRUE(p.IsHogDone(*s.hog));
  EXPECT_FALSE(p.IsHogDone(*r.patches[0]->hogs[1]));
  EXPECT_TRUE(p.IsHogDone(HogModel{}));  // no gameplay modes
}

TEST(Progress, CompletionOfContentWithoutEntryIsKept) {
  // the second p1 brings a game mode the tree never saw
  const ReleaseModel r =
      Release(Patch("", Pack("p1", "a", Game("normal", Gameplay("word", {"a"}))) + "," +
                            Pack("p1", "b", Game("bonus", Gameplay("bonus", {"x", "y"})))));
  ProgressModel p;
  p.MergePatch(r);
  Selection s;
  s.hog = r.patches[0]->hogs[0];
  // The pack is the first p1 but the game is from the second, so the id is found in the tree while
  // the bonus mode is not.
  s.game = r.patches[0]->hogs[1]->games[0];
  s.gameplay = s.game->gamePlays[0];
  s.index = 1;
  EXPECT_EQ(p.GetProgressGameplay(s, s.gameplay.get()), nullptr);
  EXPECT_FALSE(p.IsLevelDone(s, s.gameplay.get(), 1));
  // Marking a level creates the missing entry, with enough flags to reach index 1; level 0 stays
  // false.
  p.SetDoneLevel(s);
  EXPECT_TRUE(p.IsLevelDone(s, s.gameplay.get(), 1));
  EXPECT_EQ(p.GetProgressGameplay(s, s.gameplay.get())->levels, (std::vector<bool>{false, true}));
  s.index = -1;
  p.SetDoneLevel(s);  // cleared selection: nothing happens
  // With no pack selected the lookup has to return null and not follow the null pointer.
  Selection none;
  EXPECT_EQ(p.GetProgressGame(none, nullptr), nullptr);
}

class SerializerTest : public ::testing::Test {
 protected:
  void Write(const fs::path& p, std::string_view text) { WriteFile(p, text); }
  std::string Read(const fs::path& p) { return ReadFile(p); }
  TempFolder temp{"peeklet-serializer"};
  // Initialised from temp, so it must be declared after it: members are built in declaration
  // order.
  fs::path dir = temp.Path();
  Kibero::Serialization::JsonDataSerializer serializer;
};

TEST_F(SerializerTest, SavesLoadsAndDeletes) {
  const fs::path file = dir / "hogprogress.json";
  // A file that does not exist gives an empty result, which start-up treats as a first run.
  EXPECT_FALSE(serializer.Load<ProgressModel>(file).has_value());
  ProgressModel p;
  p.MergePatch(Release(kBuiltIn));
  ASSERT_TRUE(serializer.Save(p, file, false));
  EXPECT_EQ(Read(file), Flags(p));
  // The last argument chooses indented output. It changes only the layout: the file loaded back
  // below gives the same tree as the compact one.
  ASSERT_TRUE(serializer.Save(p, file, true));
  EXPECT_NE(Read(file).find("\n  "), std::string::npos);
  auto back = serializer.Load<ProgressModel>(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(Flags(*back), Flags(p));
  EXPECT_TRUE(serializer.Exists(file));
  serializer.Delete(file);
  // Deleting a file that is already gone must do no harm.
  serializer.Delete(file);
  EXPECT_FALSE(serializer.Exists(file));
  // only the target is left in the folder: no temporary files
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 0);
}

TEST_F(SerializerTest, UnreadableFilesAreKeptAside) {
  const fs::path file = dir / "hogprogress.json";
  const std::string broken[] = {
      "{\"progressHogs\":[{\"id\":",                       // does not parse
      "[1, 2]",                                            // not an object
      "{\"progresHogs\":[{\"id\":\"p1\",\"games\":[]}]}",  // misspelt: would read as empty
      "{\"progressHogs\":[{\"id\":\"p1\",\"games\":[{\"gameMode\":\"normal\",\"gameplays\":[{\"gameMode\":"
      "\"word\","
      "\"levels\":[true]}]}]}],\"x\":1e400}",  // a number out of every range
  };
  for (const std::string& text : broken) {
    SCOPED_TRACE(text);
    Write(file, text);
    EXPECT_FALSE(serializer.Load<ProgressModel>(file).has_value());
    // The damaged file has left its name, so the next save can't overwrite it.
    EXPECT_FALSE(peeklet::test::OnDisk(file));
  }
  // the three newest are kept aside
  EXPECT_FALSE(peeklet::test::OnDisk(dir / "hogprogress.json.unreadable-1"));
  // The four texts were numbered 1 to 4 in order, and keeping the fourth dropped number 1. So
  // broken[1] is in unreadable-2 and broken[3] in unreadable-4.
  for (std::size_t i = 1; i < std::size(broken); ++i)
    EXPECT_EQ(Read(dir / ("hogprogress.json.unreadable-" + std::to_string(i + 1))), broken[i]);
  // an empty object and a file with one known key among unknown ones are read as they are
  for (std::string_view fine : {"{}", "{\"progressHogs\":[],\"later\":true}"}) {
    Write(file, fine);
    EXPECT_TRUE(serializer.Load<ProgressModel>(file).has_value()) << fine;
    EXPECT_TRUE(peeklet::test::OnDisk(file));
  }
}

// Pastes levels in unquoted and unchecked, so that a case can put a wrong value among the flags.
std::string Hog(const std::string& id, const std::string& levels, const std::string& extra = "") {
  return R"({"id":")" + id + R"(","games":[{"gameMode":"normal","gameplays":[{"gameMode":"word","levels":)" +
         levels + R"(}]}]})" + extra;
}

// One bad value costs only the part that holds it: the pack, game or gameplay entry is dropped
// (and logged), the others keep their flags, and the file is still kept aside.
TEST_F(SerializerTest, AFileWithABadPartKeepsTheRest) {
  const fs::path file = dir / "hogprogress.json";
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> kept;  // pack ids left
    // Part of the expected log line: the path to the dropped part, then the field or reason.
    const char* droppedSays;
  } cases[] = {
      {"a string among the flags of another pack",
       R"({"progressHogs":[)" + Hog("park", "[true,true]") + "," + Hog("space", R"([true,"yes"])") + "]}",
       {"park", "space"},  // space keeps its game, without the gameplay
       "progressHogs[1].games[0].gameplays[0] (levels: "},
      {"a number out of range",
       R"({"progressHogs":[)" + Hog("park", "[true]") + R"(,{"id":1e300,"games":[]}]})",
       {"park"},
       "progressHogs[1] (id: "},
      {"games that is no list",
       R"({"progressHogs":[{"id":"farm","games":7},)" + Hog("park", "[true]") + "]}",
       {"park"},
       "progressHogs[0] (games: "},
      {"the list that is no list", R"({"progressHogs":"nope"})", {}, "progressHogs ("},
      {"a pack that is no object",
       R"({"progressHogs":[3,)" + Hog("park", "[true]") + "]}",
       {"park"},
       "progressHogs[0] (not an object)"},
  };
  // Numbers keep rising while older files are removed, so the fifth case lands in unreadable-5.
  // Each copy is read right after its own load, before later ones push it out.
  int aside = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(file, c.text);
    std::vector<std::string> lines;
    auto previous =
        platform::Log::SetSink([&](platform::LogLevel, std::string_view m) { lines.emplace_back(m); });
    auto p = serializer.Load<ProgressModel>(file);
    // Put back before the first ASSERT, because a failing ASSERT leaves the test at once and the
    // sink would still refer to lines, which is gone by then.
    platform::Log::SetSink(previous);
    // Unlike a file that fails as a whole, a partly bad one still gives a model.
    ASSERT_TRUE(p);
    std::vector<std::string> ids;
    for (const auto& h : p->progressHogs) ids.push_back(h.id);
    EXPECT_EQ(ids, c.kept);
    // The case whose whole list is bad leaves no pack to look into. In the others the first pack
    // left is park, whose first flag is true.
    if (!ids.empty()) {
      EXPECT_EQ(p->progressHogs[0].games.at(0).gameplays.at(0).levels.at(0), true);
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(c.droppedSays), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("the rest kept"), std::string::npos) << lines[0];
    ++aside;
    // The copy holds the original text, bad part included, although the good parts were loaded.
    EXPECT_EQ(Read(dir / ("hogprogress.json.unreadable-" + std::to_string(aside))), c.text);
  }
}

// A file over the size limit is kept aside from its size alone; of the files kept aside for one
// name the three newest stay.
TEST_F(SerializerTest, AHugeFileIsRefusedUnreadAndOnlyThreeAreKeptAside) {
  const fs::path file = dir / "arcadesplat.json";
  std::vector<std::string> lines;
  auto previous =
      platform::Log::SetSink([&](platform::LogLevel, std::string_view m) { lines.emplace_back(m); });
  // Each text is 15 bytes over the limit: 14 up to and including the digit, the padding, and the
  // closing brace. The model type does not matter, as nothing gets parsed.
  for (int i = 1; i <= 5; ++i) {
    // valid JSON padded past the limit: only its size can refuse it
    Write(file, "{\"highScore\":" + std::to_string(i) +
                    std::string(Kibero::Serialization::IDataSerializer::kMaxFileBytes, ' ') + "}");
    EXPECT_FALSE(serializer.Load<ProgressModel>(file));
  }
  platform::Log::SetSink(previous);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_NE(lines[0].find("over the limit of 4194304"), std::string::npos) << lines[0];
  for (int n : {1, 2}) EXPECT_FALSE(fs::exists(dir / ("arcadesplat.json.unreadable-" + std::to_string(n))));
  // The first 14 characters end with the digit, which tells which of the five files this is
  // without comparing 4 MB of padding.
  for (int n : {3, 4, 5})
    EXPECT_EQ(Read(dir / ("arcadesplat.json.unreadable-" + std::to_string(n))).substr(0, 14),
              "{\"highScore\":" + std::to_string(n));
}

// The content system's order: load (or start empty), merge the built-in release, save; merge each
// downloaded release and save again.
TEST_F(SerializerTest, StartUpOrderKeepsEarnedFlags) {
  const fs::path file = dir / "hogprogress.json";
  // Plays one run of the program: load, or start empty if that fails, then merge and save once per
  // release.
  auto startUp = [&](const std::vector<std::string>& releases) {
    ProgressModel p = serializer.Load<ProgressModel>(file).value_or(ProgressModel{});
    for (const auto& r : releases) {
      p.MergePatch(Release(r));
      EXPECT_TRUE(serializer.Save(p, file, false));
    }
    return p;
  };
  ProgressModel first = startUp({kBuiltIn});
  EXPECT_EQ(Read(file), Flags(first));
  // Levels earned during play, saved by the first run for the next one to find.
  first.progressHogs[0].games[0].gameplays[0].levels = {true, true};
  ASSERT_TRUE(serializer.Save(first, file, false));

  const std::string grown =
      Patch("", Pack("p1", "One", Game("normal", Gameplay("word", {"a", "b", "c", "d"}))));
  // The second run merges the built-in release first, which changes nothing, and then the grown
  // one, which takes p1 from two flags to four.
  ProgressModel next = startUp({kBuiltIn, grown});
  EXPECT_EQ(next.progressHogs[0].games[0].gameplays[0].levels, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(Read(file), Flags(next));

  // A file cut off in the middle costs the earned flags: the run starts from an empty tree, and
  // the damaged text stays readable beside the new save.
  Write(file, "{\"progressHogs\":[tru");
  ProgressModel fresh = startUp({kBuiltIn});
  EXPECT_EQ(fresh.progressHogs[0].games[0].gameplays[0].levels, (std::vector<bool>{false, false}));
  EXPECT_EQ(Read(dir / "hogprogress.json.unreadable-1"), "{\"progressHogs\":[tru");
}
