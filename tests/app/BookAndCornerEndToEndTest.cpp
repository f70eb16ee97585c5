#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/json/JsonText.h"
#include "scenes/MenuHiddenObjectsScene.h"
#include "scenes/MenuScene.h"
#include "scenes/engine/SystemTemplates.h"
#include "support/GameDriver.h"
#include "support/TempFolder.h"

namespace {

using platform::OrderedJson;

// The real game on a data folder, driven through the automation interface.
class Game : public peeklet::test::GameDriver {
 public:
  explicit Game(const std::string& dataDir) : GameDriver(Args(dataDir)) {}

  bool WaitIdle() { return GameDriver::WaitIdle(3000, true); }
  // Puts away what the engine shows over a scene now and then (rate-us, promo, test ads).
  void ClosePrompts() {
    for (int round = 0; round < 10; ++round) {
      bool closed = false;
      const OrderedJson objects = Send({{"cmd", "objects"}})["objects"];
      for (const auto& o : objects) {
        const std::string path = o["path"];
        if ((path.rfind("Engine/", 0) == 0 || path.rfind("AdNetwork/", 0) == 0) &&
            (o["name"] == "Close" || o["name"] == "BtnClose")) {
          Send({{"cmd", "tap"}, {"x", o["x"]}, {"y", o["y"]}});
          closed = true;
        }
      }
      if (!closed) return;
      Step(30);
    }
  }
  // Plays a level to its win by tapping every hidden object.
  void Win(const std::string& pack, const std::string& gameplay, int level) {
    Send({{"cmd", "select"}, {"pack", pack}, {"gameplay", gameplay}, {"level", level}});
    Step(5);
    ASSERT_TRUE(WaitIdle());
    ClosePrompts();
    for (int taps = 0; taps < 40 && State()["level"]["over"] == false; ++taps) {
      const OrderedJson objects = Send({{"cmd", "objects"}})["objects"];
      for (const auto& o : objects)
        if (o["kind"] == "hiddenObject" && o["visible"] == true) {
          Send({{"cmd", "tap"}, {"x", o["x"]}, {"y", o["y"]}});
          break;
        }
      Step(3);
    }
    Step(60);
    ASSERT_EQ(State()["level"]["won"], true) << pack << " " << gameplay << " " << level;
  }
  // The main menu's sticker book, opened from its button.
  void OpenBook() {
    ToMenu();
    Send({{"cmd", "tap"}, {"path", scenes::menu_path::kStickers}});
    Step(40);
    ASSERT_TRUE(Active(scenes::menu_path::kBook));
  }
  void Tap(const std::string& path, int frames = 20) { GameDriver::Tap(path, frames); }
  // Answers the parental gate as a grown-up does: reads the number written in words and taps
  // its digits (right, or each one off by one when `right` is false).
  bool AnswerGate(bool right) {
    static const std::map<std::string, std::string> numbers = {
        {"three hundred and forty-two", "342"},  {"six hundred and seventeen", "617"},
        {"eight hundred and fifty-nine", "859"}, {"two hundred and sixty-three", "263"},
        {"five hundred and eighty-one", "581"},  {"nine hundred and twenty-four", "924"},
        {"one hundred and seventy-six", "176"},  {"seven hundred and thirty-eight", "738"}};
    for (int q = 0; q < 8; ++q) {
      const std::string question = scenes::engine_path::kGateQuestion + std::to_string(q);
      const OrderedJson words = Find(question + "/Words");
      if (!words.is_object() || !words.value("active", false)) continue;
      const auto number = numbers.find(words["text"].get<std::string>());
      if (number == numbers.end()) return false;
      for (std::size_t d = 0; d < number->second.size(); ++d) {
        const int digit = (number->second[d] - '0' + (right ? 0 : 1)) % 10;
        Tap(question + "/Digit" + std::to_string(d + 1) + "/Key" + std::to_string(digit), 5);
        if (!right) break;  // a wrong key ends the question
      }
      return true;
    }
    return false;
  }
  // The main menu's grown-ups' corner, through the gate.
  void OpenCorner() {
    Tap(scenes::menu_path::kGrownUps, 30);
    ASSERT_TRUE(State()["showing"]["parentalGate"] == true);
    ASSERT_TRUE(AnswerGate(true));
    Step(40);
    ASSERT_TRUE(Active(scenes::menu_path::kCorner));
  }
  void ToMenu() {
    Send({{"cmd", "load"}, {"scene", "Menu"}});
    Step(200);  // the menu's buttons rise into place
    ASSERT_TRUE(WaitIdle());
    ClosePrompts();
  }
};

const std::string kBook = std::string(scenes::menu_path::kBook) + "/";

TEST(StickerBookEndToEndTest, ThreeLevelsWonAreThreeStickersAfterARestart) {
  peeklet::test::TempFolder data("peeklet-stickers-e2e");
  {
    Game game(data.Path().string());
    ASSERT_TRUE(game.WaitIdle());
    game.Win("park", "word", 0);
    game.Win("park", "picture", 3);
    game.Win("park", "challenge", 1);
    game.Win("park", "collector", 1);  // a level won before in another mode: no second sticker
    EXPECT_EQ(game.Quit(), 0);
  }
  Game game(data.Path().string());
  ASSERT_TRUE(game.WaitIdle());
  const OrderedJson stickers = game.State()["stickers"];
  ASSERT_EQ(stickers.size(), 3u) << stickers.dump();
  EXPECT_EQ(stickers[0]["level"], 0);
  EXPECT_EQ(stickers[1]["level"], 3);
  EXPECT_EQ(stickers[2]["level"], 1);
  game.OpenBook();
  EXPECT_EQ(game.Find(kBook + "Title")["text"], "Sunny Park");
  EXPECT_EQ(game.Find(kBook + "Count")["text"], "3 of 5");
  for (int i = 0; i < 5; ++i) {
    const std::string slot = kBook + "Slots/Slot" + std::to_string(i);
    SCOPED_TRACE(slot);
    EXPECT_EQ(game.Active(slot + "/Sticker"), i < 3);
    EXPECT_EQ(game.Active(slot + "/Outline"), i >= 3);
  }
  EXPECT_EQ(game.Find(kBook + "Slots/Slot0/Sticker")["sprite"],
            "sprites/objects/" + stickers[0]["img"].get<std::string>());
  // the next page: the next pack, nothing won there yet
  EXPECT_FALSE(game.Active(kBook + "BtnPrev"));
  game.Send({{"cmd", "tap"}, {"path", kBook + "BtnNext"}});
  game.Step(20);
  EXPECT_EQ(game.Find(kBook + "Count")["text"], "0 of 5");
  EXPECT_TRUE(game.Active(kBook + "Slots/Slot0/Outline"));
  EXPECT_TRUE(game.Active(kBook + "BtnPrev"));

  // the level menu: the pack card counts its stickers, the level browser marks the won levels
  game.Tap(scenes::menu_path::kBookBack, 30);
  game.Tap(scenes::menu_path::kPlay, 10);
  ASSERT_TRUE(game.WaitIdle());
  game.Step(60);
  const std::string card = std::string(scenes::hog_menu_path::kPackCards) + "/Pack_";
  EXPECT_EQ(game.Find(card + "park/Content/Stickers/Count")["text"], "3 of 5");
  EXPECT_EQ(game.Find(card + "kitchen/Content/Stickers/Count")["text"], "0 of 5");
  game.Tap(card + "park", 120);
  const bool won[] = {true, true, false, true, false};  // levels 0 to 4 of the park
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(game.State()["content"]["selection"]["level"], level);
    EXPECT_EQ(game.Active(scenes::hog_menu_path::kGameplayWon), won[level]);
    game.Tap(scenes::hog_menu_path::kGameplayNext, 30);
  }
  EXPECT_EQ(game.Quit(), 0);
}

TEST(StickerBookEndToEndTest, ACorruptStickerFileIsKeptAsideAndTheBookStartsEmpty) {
  peeklet::test::TempFolder data("peeklet-stickers-corrupt");
  const std::string broken = R"({"stickers":[{"hog":"park","level":0,"img":"duck")";
  peeklet::test::WriteFile(data.Path() / "peekletstickers.json", broken);
  Game game(data.Path().string());
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_TRUE(game.State()["stickers"].empty());
  EXPECT_EQ(peeklet::test::ReadFile(data.Path() / "peekletstickers.json.unreadable-1"), broken);
  game.OpenBook();
  EXPECT_EQ(game.Find(kBook + "Count")["text"], "0 of 5");
  EXPECT_TRUE(game.Active(kBook + "Slots/Slot0/Outline"));
  EXPECT_FALSE(game.Active(kBook + "Slots/Slot0/Sticker"));
  EXPECT_EQ(game.Quit(), 0);
}

const std::string kCorner = std::string(scenes::menu_path::kCorner) + "/";

// The corner opens only on the gate's right answer; its volume steps follow the menu's switches,
// its clock switch is saved, and its reset (asked again) clears the levels done, the stickers and
// the best score.
TEST(GrownUpsCornerEndToEndTest, BehindTheGateVolumesClockAndReset) {
  peeklet::test::TempFolder data("peeklet-corner-e2e");
  peeklet::test::WriteFile(data.Path() / "arcadesplat.json", R"({"highScore":42})");
  Game game(data.Path().string());
  ASSERT_TRUE(game.WaitIdle());
  game.Win("park", "word", 0);
  ASSERT_EQ(game.State()["stickers"].size(), 1u);
  game.ToMenu();

  // a wrong answer: the gate says so and the corner stays shut
  game.Tap(scenes::menu_path::kGrownUps, 30);
  ASSERT_TRUE(game.AnswerGate(false));
  game.Step(40);
  EXPECT_FALSE(game.Active(scenes::menu_path::kGrownUpsScreen));
  game.Tap(scenes::engine_path::kGateClose, 40);
  ASSERT_FALSE(game.State()["showing"]["parentalGate"]);
  game.OpenCorner();

  // four steps down: silent music, and the menu's music switch shows it off; one up: on again
  for (int i = 0; i < 4; ++i) game.Tap(kCorner + "Rows/Music/BtnLess", 10);
  EXPECT_EQ(game.Find(scenes::menu_path::kMusicSwitch)["sprite"], "sprites/ui/icon_music_off");
  game.Tap(kCorner + "Rows/Music/BtnMore", 10);
  EXPECT_EQ(game.Find(scenes::menu_path::kMusicSwitch)["sprite"], "sprites/ui/icon_music_on");

  game.Tap(kCorner + "Rows/NoClock/BtnToggle", 10);
  EXPECT_EQ(game.Find(kCorner + "Rows/NoClock/BtnToggle")["sprite"], "sprites/ui/icon_yes");
  EXPECT_NE(peeklet::test::ReadFile(data.Path() / "peekletprogress.json").find("\"playWithoutClock\":true"),
            std::string::npos);

  game.Tap(kCorner + "About/BtnPrivacy", 10);
  EXPECT_TRUE(game.Active(kCorner + "Info"));
  EXPECT_NE(game.Find(kCorner + "Info/Text")["text"].get<std::string>().find("child-directed"),
            std::string::npos);
  game.Tap(kCorner + "Info/BtnClose", 10);
  EXPECT_FALSE(game.Active(kCorner + "Info"));

  // reset, asked again: "no" keeps everything, "yes" clears it
  game.Tap(kCorner + "Rows/Reset/BtnReset", 30);
  ASSERT_TRUE(game.State()["showing"]["alert"]);
  game.Tap(scenes::engine_path::kAlertNo, 30);
  EXPECT_EQ(game.State()["stickers"].size(), 1u);
  game.Tap(kCorner + "Rows/Reset/BtnReset", 30);
  game.Tap(scenes::engine_path::kAlertYes, 30);
  EXPECT_TRUE(game.State()["stickers"].empty());
  EXPECT_EQ(peeklet::test::ReadFile(data.Path() / "arcadesplat.json"), R"({"highScore":0})");
  const std::string progress = peeklet::test::ReadFile(data.Path() / "hogprogress.json");
  EXPECT_EQ(progress.find("true"), std::string::npos) << progress;
  EXPECT_NE(progress.find("\"park\""), std::string::npos);
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
