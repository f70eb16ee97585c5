/*
 * Checks how a level is chosen in the catalogue, how completed levels are recorded and how invalid
 * choices are refused. The tests boot offline, so the two built-in packs and one local category
 * are the whole content. A selection is made either in one step with SelectLevel, which checks the
 * full path first, or field by field with setters that accept anything and leave the check to
 * IsSelectionPlayable. Marking a level done changes the progress kept in memory and the saved
 * file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/LogCapture.h"
#include "HogSystemFixture.h"

using namespace peeklet::test;

namespace {

class HogSystemSelectionTest : public HogSystemFixture {
 protected:
  // The base part must run first, since Boot reads the catalogue from the folder it prepares.
  // Offline start-up ends within Boot, so tests can query the system without stepping.
  void SetUp() override {
    HogSystemFixture::SetUp();
    Boot(/*offline=*/true);
  }
  // Returns null for an unknown id, and callers use the result unchecked, so ask only for packs
  // that are in the catalogue.
  Velgra::Hog::HogPtr Pack(const std::string& id) {
    for (const auto& h : system->App().hogs)
      if (h->id == id) return h;
    return nullptr;
  }
};

TEST_F(HogSystemSelectionTest, CatalogueQueries) {
  std::vector<std::string> categories;
  for (const auto& c : system->AllCategories()) categories.push_back(c->id);
  EXPECT_EQ(categories, (std::vector<std::string>{"traditional", "normal"}));  // local ones first
  EXPECT_EQ(system->GetHogs("normal").size(), 2u);
  EXPECT_TRUE(system->GetHogs("bonus").empty());
  EXPECT_EQ(system->MaxHogs(), 2);
  EXPECT_EQ(system->MaxGameModes(), 1);
  // p1 has 5 + 2 + 1 levels and p2 has 1, so 8 is the larger pack and not the sum of 9. The mode
  // without rules counts too.
  EXPECT_EQ(system->MaxLevels(), 8);
}

TEST_F(HogSystemSelectionTest, SetNextLevelMarksDoneSavesAndAdvancesUntilTheLastLevel) {
  // Levels count from zero, so index 2 is "c" and the next one is 3.
  ASSERT_TRUE(system->SelectLevel("normal", "p1", "normal", "word", 2));
  EXPECT_EQ(system->SelectedLevel()->name, "c");
  EXPECT_TRUE(system->SetNextLevel());
  EXPECT_EQ(system->SelectedLevelIndex(), 3);
  const std::string saved = ReadFile(DataFile("hogprogress.json"));
  // Searches the raw text, so it depends on the file being written without spaces as well as on
  // the flags.
  EXPECT_NE(saved.find(R"("levels":[false,false,true,false,false])"), std::string::npos) << saved;

  ASSERT_TRUE(system->SelectLevel("normal", "p1", "normal", "word", 4));
  EXPECT_FALSE(system->HasNextLevel());
  // False means only that there is nowhere to advance to; the last level is still marked done and
  // saved, and the index stays at 4.
  EXPECT_FALSE(system->SetNextLevel());
  EXPECT_EQ(system->SelectedLevelIndex(), 4);
  EXPECT_TRUE(system->IsLevelDone(*system->SelectedGameplay(), 4));
  EXPECT_NE(ReadFile(DataFile("hogprogress.json")).find(R"("levels":[false,false,true,false,true])"),
            std::string::npos);
}

TEST_F(HogSystemSelectionTest, ProgressQuestionsFollowCompletedLevels) {
  ASSERT_TRUE(system->SelectLevel("normal", "p1", "normal", "picture", 0));
  const auto picture = system->SelectedGameplay();
  const auto p1 = system->SelectedHog();
  const auto game = system->SelectedGame();
  EXPECT_FLOAT_EQ(system->PercentageLevelDone(*picture), 0.0f);
  EXPECT_EQ(system->GetNextIncompleteLevelIdx(), 0);
  system->SetDoneCurrentLevel();
  // One of the picture mode's two levels is done, which gives 0.5.
  EXPECT_FLOAT_EQ(system->PercentageLevelDone(*picture), 0.5f);
  EXPECT_EQ(system->GetNextIncompleteLevelIdx(), 1);
  EXPECT_FALSE(system->IsGameplayDone(*p1, *game, *picture));
  system->SetSelectedLevelIndex(1);
  system->SetDoneCurrentLevel();
  EXPECT_TRUE(system->IsGameplayDone(*p1, *game, *picture));
  // With nothing left to complete the answer goes back to 0, so it cannot be used to tell whether
  // levels remain.
  EXPECT_EQ(system->GetNextIncompleteLevelIdx(), 0);  // all done
  EXPECT_EQ(system->CurProgressGameplay()->DoneLevelCount(), 2);
  EXPECT_FALSE(system->IsHogDone(*p1));  // word and mystery are not
  // Moves to p2 from the pack downwards, because the gameplay and level are looked up inside what
  // was chosen before. Its single level completes the whole pack.
  system->SetSelectedHog(Pack("p2"));
  system->SetSelectedGame(Pack("p2")->games[0]);
  system->SetSelectedGameplay(Pack("p2")->games[0]->gamePlays[0]);
  system->SetSelectedLevelIndex(0);
  system->SetDoneCurrentLevel();
  EXPECT_TRUE(system->IsHogDone(*Pack("p2")));
}

TEST_F(HogSystemSelectionTest, ClearSelectedEmptiesTheSelection) {
  ASSERT_TRUE(system->SelectLevel("normal", "p1", "normal", "word", 1));
  system->ClearSelected();
  EXPECT_EQ(system->SelectedCategory(), nullptr);
  EXPECT_EQ(system->SelectedHog(), nullptr);
  EXPECT_EQ(system->SelectedGame(), nullptr);
  EXPECT_EQ(system->SelectedGameplay(), nullptr);
  EXPECT_EQ(system->SelectedLevelIndex(), -1);
  EXPECT_EQ(system->SelectedLevel(), nullptr);
  EXPECT_FALSE(system->HasNextLevel());
  // Without a selection there is no next level, and so no background that could be missing.
  EXPECT_TRUE(system->NextLevelBgExists(true));
}

TEST_F(HogSystemSelectionTest, ASelectionOfMissingContentOrAModeWithoutRulesIsRefusedWithALogLine) {
  struct Case {
    const char *category, *hog, *game, *gameplay;
    int level;
    const char* reason;
  };
  // Each row spoils one step of the path and keeps the steps before it valid, so the expected
  // reason can only come from that step. Levels 5 and -1 lie just outside the range 0 to 4.
  const Case cases[] = {
      {"nope", "p1", "normal", "word", 0, "no category"},
      {"normal", "nope", "normal", "word", 0, "no scene pack"},
      {"normal", "p1", "bonus", "word", 0, "no game mode"},
      {"normal", "p1", "normal", "bonus", 0, "no gameplay mode"},
      {"normal", "p1", "normal", "mystery", 0, "has no rules"},
      {"normal", "p1", "normal", "word", 5, "has no level 5"},
      {"normal", "p1", "normal", "word", -1, "has no level -1"},
  };
  // A valid selection in another pack makes it visible if a refused call changes anything.
  ASSERT_TRUE(system->SelectLevel("normal", "p2", "normal", "picture", 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    // Created anew for each case, so the count of one line covers that case alone.
    LogCapture log;
    EXPECT_FALSE(system->SelectLevel(c.category, c.hog, c.game, c.gameplay, c.level));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find(c.reason), std::string::npos) << log.lines[0].text;
    EXPECT_EQ(system->SelectedHog()->id, "p2");  // unchanged
  }
}

TEST_F(HogSystemSelectionTest, AFieldByFieldSelectionIsCheckedBeforePlay) {
  ASSERT_TRUE(system->SelectLevel("normal", "p1", "normal", "word", 0));
  EXPECT_TRUE(system->IsSelectionPlayable());
  LogCapture log;
  system->SetSelectedGameplay(system->SelectedGame()->GetGameplay("mystery"));
  EXPECT_FALSE(system->IsSelectionPlayable());
  // This gameplay is valid in itself but belongs to p2 while p1 is selected, so its presence in
  // the selected game has to be checked as well.
  system->SetSelectedGameplay(Pack("p2")->games[0]->gamePlays[0]);  // another pack's
  EXPECT_FALSE(system->IsSelectionPlayable());
  // Repairs the gameplay first, leaving the level index 9 as the only thing wrong.
  system->SetSelectedGameplay(system->SelectedGame()->GetGameplay("word"));
  system->SetSelectedLevelIndex(9);
  EXPECT_EQ(system->SelectedLevel(), nullptr);
  EXPECT_FALSE(system->IsSelectionPlayable());
  // One line for each of the three refusals; the setters and SelectedLevel add none.
  EXPECT_EQ(log.lines.size(), 3u);
}

}  // namespace
